pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Responsive.Tools
import Zentrel.Widgets
import Zentrel.AuthenticationFastResponsive

// The code step: welcome line, note, code field, error line, resend and countdown, verify and back.
ColumnLayout {
    id: root
    objectName: "CodeVerificationView"

    required property RegisterBloc bloc
    readonly property registerState current: bloc.state

    spacing: 0

    Item { Layout.fillHeight: true }

    TextWelcomeWidget {}

    Item { Layout.fillHeight: true }

    Text {
        objectName: "CodeNoteText"
        Layout.fillWidth: true
        text: SignIn.codeNote
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        horizontalAlignment: Edge.start
        color: SignIn.textColor
        font.family: "iransans"
        font.pixelSize: ResponsiveExtension.context.fontMedium
    }

    Item { Layout.fillHeight: true }

    CodeVerificationTextField {
        id: codeField
        Layout.fillWidth: true
        error: root.current.errorVerifyCode
        onCodeEdited: code => root.bloc.setVerifyCode(code)
        onSubmitted: verifyButton.activate()
        Component.onCompleted: input.forceActiveFocus()
    }

    Text {
        objectName: "ErrorTextFiled"
        Layout.fillWidth: true
        Layout.topMargin: 8
        text: root.current.errorLineText
        textFormat: Text.PlainText
        horizontalAlignment: Edge.start
        wrapMode: Text.WordWrap
        color: SignIn.errorAccent
        font.family: "iransans"
        font.pixelSize: ResponsiveExtension.context.fontNormal
    }

    Item { Layout.fillHeight: true }

    RowLayout {
        Layout.fillWidth: true

        T.AbstractButton {
            id: resend
            objectName: "RegenrateVerifyCodeTextButton"
            Layout.alignment: Qt.AlignVCenter
            enabled: root.current.resendEnabled
            implicitWidth: implicitContentWidth + 16
            implicitHeight: 36
            onClicked: root.bloc.reGenerateVerifyCode()

            contentItem: Text {
                text: SignIn.resendText
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: resend.enabled ? SignIn.primary : SignIn.resendDisabled
                font.family: "iransans"
                font.pixelSize: ResponsiveExtension.context.fontMedium
            }
            background: Rectangle {
                radius: 4
                color: SignIn.primary
                opacity: resend.pressed ? 0.1 : 0
            }
        }

        Item { Layout.fillWidth: true }

        Text {
            objectName: "CounterDownText"
            Layout.alignment: Qt.AlignVCenter
            visible: text.length > 0
            text: root.current.countdownText
            textFormat: Text.PlainText
            color: SignIn.primary
            font.family: "iransans"
            font.pixelSize: ResponsiveExtension.context.fontMedium
        }
    }

    Item { Layout.fillHeight: true }

    ZentrelElevatedButton {
        id: verifyButton
        objectName: "VerifyCodeButton"
        Layout.fillWidth: true
        text: SignIn.verifyText
        buttonHeight: ResponsiveExtension.context.getValueForScreenType(52, 48, 44)
        isLoadingMode: root.current.codeVerficationLoading
        onPressed: {
            root.bloc.loginWithVerifyCode();
            // Typing goes on into the code, not into the button.
            codeField.input.forceActiveFocus();
        }
    }

    Item { Layout.fillHeight: true }

    T.AbstractButton {
        id: back
        objectName: "BackTextIconButton"
        Layout.alignment: Edge.end
        implicitWidth: backRow.implicitWidth + 16
        implicitHeight: 36
        onClicked: root.bloc.backPress()

        Row {
            id: backRow
            anchors.centerIn: parent
            spacing: 6

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: SignIn.backText
                textFormat: Text.PlainText
                color: SignIn.primary
                font.family: "iransans"
                font.pixelSize: ResponsiveExtension.context.fontMedium
            }
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: AppAssets.image("left-arrow.png")
                sourceSize.height: 14
                height: 14
                fillMode: Image.PreserveAspectFit
            }
        }
        background: Rectangle {
            radius: 4
            color: SignIn.primary
            opacity: back.pressed ? 0.1 : 0
        }
    }

    Item { Layout.fillHeight: true }
}
