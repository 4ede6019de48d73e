pragma ComponentBehavior: Bound

import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.Profile

// A labelled field of the profile form: the grey label box at the start, then the kit's field with the
// label as hint. Its width follows the row it sits in.
Item {
    id: root

    required property string label
    // The form's value. The field starts with it and follows it when the form changes it from elsewhere
    // (the refill from a record loaded after the field was made), so the field always shows what "ثبت"
    // validates and sends.
    property string value
    property string message
    property bool readOnly: false
    property int textDirection: Qt.RightToLeft
    property int maxLength: 0
    property int keyboardType: Qt.ImhNone
    // The screen's filters, after the kit's Persian-digit conversion.
    property alias inputFormatters: input.inputFormatters
    readonly property ZentrelTextField field: input

    // The whole text after each accepted edit.
    signal edited(string text)
    signal tapped
    // Enter or Return in the field.
    signal submitted

    implicitHeight: input.implicitHeight

    // An edit of the field's own has already reached the form: only a change from elsewhere differs.
    onValueChanged: {
        if (input.text !== root.value)
            input.setText(root.value);
    }

    Row {
        anchors.fill: parent

        ZentrelText {
            objectName: "ProfileTextFieldLabel"
            width: ProfilePresentation.labelWidth(root.ResponsiveExtension.context.width)
            height: ProfilePresentation.textFieldHeight
            text: root.label
            color: ProfilePresentation.labelColor
            font.pixelSize: 14
            verticalAlignment: Text.AlignVCenter
            // The start edge: right in the mirrored layout.
            horizontalAlignment: Edge.start
            // A label longer than its box is drawn a little smaller rather than losing its end.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }

        ZentrelTextField {
            id: input
            width: parent.width - ProfilePresentation.labelWidth(root.ResponsiveExtension.context.width)
            fieldHeight: ProfilePresentation.textFieldHeight
            initialValue: root.value
            readOnly: root.readOnly
            textDirection: root.textDirection
            maxLength: root.maxLength
            keyboardType: root.keyboardType
            errorText: root.message
            decoration: InputDecoration {
                hintText: root.label
                filled: true
                fillColor: "white"
            }
            onChanged: text => root.edited(text)
            onTap: root.tapped()
            onSubmitted: root.submitted()
        }
    }
}
