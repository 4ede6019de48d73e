pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Zentrel.Widgets
import Zentrel.AuthenticationFastResponsive

// The security-code dialog: the image with its refresh tile, the instruction, the code field and
// "تایید". Opened by the router's dialogs, which keep it from being dismissed; it owns its CaptchaCubit.
T.Popup {
    id: root
    objectName: "CaptchaDialog"

    readonly property alias cubit: captchaCubit
    readonly property captchaState current: captchaCubit.state
    // The white box's width, and the margins around it inside the frame.
    readonly property real boxWidth: 350

    anchors.centerIn: parent
    margins: 16
    leftPadding: 32
    topPadding: 32
    rightPadding: 32
    bottomPadding: 48
    width: Math.min(boxWidth + leftPadding + rightPadding, (parent ? parent.width : boxWidth) - 2 * margins)
    implicitHeight: contentHeight + topPadding + bottomPadding

    Component.onDestruction: captchaCubit.close()

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.54)
    }

    background: Rectangle {
        radius: 8
        color: "white"
    }

    // A dialog stands outside the page, in the window's overlay: it takes the application's mirroring
    // itself. The positions below are written out as the card shows them; the one child sets the
    // dialog's height.
    Column {
        id: box
        width: parent.width
        spacing: 16
        LayoutMirroring.enabled: Edge.mirrored
        LayoutMirroring.childrenInherit: true

        // From the right: gap, image, gap, refresh tile, gap, in the proportions 10 : 80 : 20 : 16 : 10.
        Item {
            id: imageRow
            width: box.width
            height: 68
            readonly property real unit: width / 136

            // The image's share of the row holds the 180 × 68 image box in its middle.
            Item {
                id: imageSlot
                x: imageRow.unit * 46
                width: imageRow.unit * 80
                height: 68
            }
            Item {
                id: imageArea
                objectName: "CaptchaImageArea"
                width: Math.min(180, imageSlot.width)
                height: 68
                x: imageSlot.x + (imageSlot.width - width) / 2

                ZentrelCircularProgress {
                    anchors.fill: parent
                    visible: root.current.imageLoading
                }
                ZentrelFadeInImage {
                    objectName: "CaptchaImage"
                    anchors.fill: parent
                    visible: root.current.imageShown
                    address: visible ? root.current.imageUrl : undefined
                    fillMode: Image.Stretch
                }
                Text {
                    objectName: "CaptchaImageFailureText"
                    anchors.fill: parent
                    visible: root.current.imageFailed
                    text: SignIn.captchaImageFailure
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignJustify
                    verticalAlignment: Text.AlignVCenter
                    color: SignIn.textColor
                    font.family: "iransans"
                    font.pixelSize: 12
                }
            }

            T.AbstractButton {
                id: refresh
                objectName: "RefreshButton"
                x: imageRow.unit * 10
                width: imageRow.unit * 16
                height: 18 + 16
                anchors.verticalCenter: parent.verticalCenter
                onClicked: {
                    captchaCubit.generateCaptcha();
                    // Typing goes on into the code, not into the tile.
                    codeField.input.forceActiveFocus();
                }

                background: Rectangle {
                    radius: 8
                    color: "white"
                    border.width: 2
                    border.color: SignIn.refreshBorder

                    Rectangle {
                        anchors.fill: parent
                        radius: 8
                        color: SignIn.primary
                        opacity: refresh.pressed ? 0.1 : 0
                    }
                }
                contentItem: Item {
                    Image {
                        anchors.centerIn: parent
                        height: 18
                        width: Math.min(parent.width - 16, implicitWidth * height / Math.max(1, implicitHeight))
                        source: AppAssets.image("refresh_captcha.png")
                        fillMode: Image.PreserveAspectFit
                    }
                }
            }
        }

        Text {
            objectName: "CaptchaInstructionText"
            width: box.width
            horizontalAlignment: Edge.start
            text: SignIn.captchaInstruction
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: SignIn.textColor
            font.family: "iransans"
            font.pixelSize: 14
        }

        // The code field at the right and the button at the left, in the proportions 14 : 8.
        Item {
            width: box.width
            height: codeField.height

            ZentrelTextField {
                id: codeField
                objectName: "CaptchaTextField"
                x: parent.width - width
                width: parent.width * 14 / 22
                fieldHeight: 39
                keyboardType: Qt.ImhDigitsOnly
                textDirection: Qt.LeftToRight
                maxLength: 11
                font: Qt.font({ family: "iransans", pixelSize: 16 })
                textColor: SignIn.textColor
                inputFormatters: [
                    NumbersInputFormatter { noLeadingZero: false }
                ]
                decoration: InputDecoration {
                    labelText: SignIn.captchaLabel
                    labelFontSize: 14
                    contentPaddingLeft: 16
                    contentPaddingRight: 16
                    contentPaddingTop: 8
                    contentPaddingBottom: 8
                }
                errorText: root.current.codeErrorText
                errorFontSize: 11
                onChanged: text => captchaCubit.setCaptcha(text)
                onSubmitted: verifyButton.activate()

                Component.onCompleted: setText(root.current.captchaCode)
                Connections {
                    target: captchaCubit
                    function onStateChanged() {
                        codeField.setText(root.current.captchaCode);
                    }
                }
            }

            ZentrelElevatedButton {
                id: verifyButton
                objectName: "CaptchaVerifyButton"
                x: 0
                width: parent.width * 8 / 22 - 8
                text: SignIn.verifyText
                buttonHeight: 39
                isLoadingMode: root.current.verifying
                onPressed: {
                    captchaCubit.verifyCaptcha();
                    // Typing goes on into the code, not into the button.
                    codeField.input.forceActiveFocus();
                }
            }
        }
    }

    // Last, so that it goes last: the dialog's children are deleted in the order they were made, and the
    // form reads the holder until it is gone.
    CaptchaCubit {
        id: captchaCubit
    }
}
