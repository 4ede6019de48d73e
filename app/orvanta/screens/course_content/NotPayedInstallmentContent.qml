pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta.Screens.CourseContent
import Zentrel.Widgets

// Why an unpaid instalment closes the course, as its dialog and the course's cover both say it: the
// warning sign and the sentence.
RowLayout {
    id: root

    // Names the pieces: <prefix>Warning, <prefix>Text.
    property string namePrefix: "NotPayedInstallment"

    spacing: 12

    Image {
        objectName: root.namePrefix + "Warning"
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        Layout.alignment: Qt.AlignTop
        sourceSize.width: 80
        sourceSize.height: 80
        fillMode: Image.PreserveAspectFit
        source: AppAssets.tinted("coming_soon_warning.png", "#EB7A32")
    }
    ZentrelText {
        objectName: root.namePrefix + "Text"
        Layout.fillWidth: true
        text: CourseContentTexts.notPayedInstallmentText
        font.pixelSize: 14
        color: Kit.textColor
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        horizontalAlignment: Edge.start
    }
}
