pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanta.Screens.CourseContent
import Zentrel.Widgets

// An unpaid instalment closes the course: the warning and "جزئیات پرداخت", which opens the wallet above
// the course. It does not close on a tap beside it.
Popup {
    id: root
    objectName: "NotPayedInstallmentDialog"

    required property CourseContentDialogActions actions

    // This dialog's button: it closes every dialog and opens the wallet.
    component CloseAndGoToPaymentButton: ZentrelElevatedButton {
        objectName: "NotPayedInstallmentButton"
        buttonHeight: 44
        backgroundColor: "#EB7A32"
        text: CourseContentTexts.paymentDetailsText
        onPressed: root.actions.closeAndGoToPayment(root);
    }

    anchors.centerIn: Overlay.overlay
    padding: 24
    width: Math.min(CourseContentTexts.blockingDialogWidth + leftPadding + rightPadding,
                    Overlay.overlay ? Overlay.overlay.width - 32 : CourseContentTexts.blockingDialogWidth)

    background: Rectangle {
        color: AppTheme.surface
        radius: 4
    }

    contentItem: ColumnLayout {
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
        spacing: 24

        NotPayedInstallmentContent {
            Layout.fillWidth: true
        }
        CloseAndGoToPaymentButton {
            Layout.fillWidth: true
        }
    }
}
