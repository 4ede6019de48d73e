pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Responsive.Tools
import Zentrel.Widgets
import Zentrel.AuthenticationFastResponsive

// The number step: welcome line, description, number field and the sign-in button, spread over the card.
ColumnLayout {
    id: root
    objectName: "LoginOrRegisterView"

    required property RegisterBloc bloc
    readonly property registerState current: bloc.state

    spacing: 0

    Item { Layout.fillHeight: true }

    TextWelcomeWidget {}

    Item { Layout.fillHeight: true }

    Text {
        objectName: "DescriptionText"
        Layout.fillWidth: true
        text: SignIn.description
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        horizontalAlignment: Edge.start
        color: SignIn.textColor
        font.family: "iransans"
        font.pixelSize: ResponsiveExtension.context.fontMedium
    }

    Item { Layout.fillHeight: true }

    ZentrelTextField {
        id: phoneNumber
        objectName: "PhoneNumberTextField"
        Layout.fillWidth: true
        fieldHeight: 44
        keyboardType: Qt.ImhDigitsOnly
        textDirection: Qt.LeftToRight
        maxLength: 11
        inputFormatters: [
            NumbersInputFormatter { noLeadingZero: false }
        ]
        decoration: InputDecoration { labelText: SignIn.phoneNumberLabel }
        errorText: root.current.phoneNumberErrorText
        onChanged: text => root.bloc.setPhoneNumber(text)
        onSubmitted: registerButton.activate()

        Component.onCompleted: setText(root.current.phoneNumber)
        Connections {
            target: root.bloc
            function onStateChanged() {
                phoneNumber.setText(root.current.phoneNumber);
            }
        }
    }

    Item { Layout.fillHeight: true }

    ZentrelElevatedButton {
        id: registerButton
        objectName: "RegisterByPhoneButton"
        Layout.fillWidth: true
        text: SignIn.registerButtonText
        buttonHeight: ResponsiveExtension.context.getValueForScreenType(52, 48, 44)
        isLoadingMode: root.current.phoneNumberLoading
        onPressed: {
            root.bloc.loginOrRegisterByPhoneNumber();
            // Typing goes on into the number, not into the button.
            phoneNumber.input.forceActiveFocus();
        }
    }

    Item { Layout.fillHeight: true }
}
