pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Orvanta.Cubits.CourseContent
import Orvanta.Screens.CourseContent.FileViews
import Zentrel.Widgets

// A PDF document, fetched first and then shown page below page at the width of the view, left to right
// like the document itself. While it is fetched, a spinner; when it cannot be fetched or opened, the
// failure view with its retry link. The pages are drawn by the model, which owns the document.
Rectangle {
    id: root
    objectName: "PdfView"

    required property CourseContentCubit cubit

    color: AppTheme.pageBackground
    // The document reads left to right; so do its page list and scroll bar.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    PdfViewModel {
        id: viewModel
        objectName: "PdfViewModel"
        cubit: root.cubit
    }

    LoadingView {
        anchors.fill: parent
        visible: viewModel.status === PdfViewModel.Loading
    }

    ZentrelFailureWidget {
        objectName: "PdfFailure"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        visible: viewModel.status === PdfViewModel.Failure
        onRetry: viewModel.retry()
    }

    ListView {
        id: pages
        objectName: "PdfPages"

        // The widest a page is drawn: wider windows leave space at its sides.
        readonly property real pageWidth: Math.max(0, Math.min(width - 32, 1000))

        // Tells the model which page stands at the top and whether the end is reached.
        function report() {
            if (count === 0 || contentHeight <= 0)
                return;
            let top = indexAt(width / 2, contentY + 1);
            if (top < 0)
                top = indexAt(width / 2, contentY + spacing + 1);
            viewModel.pageChanged(top + 1, atYEnd);
        }

        anchors.fill: parent
        visible: viewModel.status === PdfViewModel.Ready
        model: visible ? viewModel.pageCount : 0
        clip: true
        spacing: 16
        topMargin: 16
        bottomMargin: 16
        boundsBehavior: AppTheme.boundsBehavior
        ScrollBar.vertical: ScrollBar {}

        onContentYChanged: report()
        onContentHeightChanged: report()
        onHeightChanged: report()

        delegate: Rectangle {
            id: page
            objectName: "PdfPage"

            required property int index
            readonly property size pointSize: viewModel.pagePointSize(index)

            x: (pages.width - width) / 2
            width: pages.pageWidth
            height: pointSize.width > 0 ? width * pointSize.height / pointSize.width : width * 1.414
            color: "white"
            border.width: 1
            border.color: "#1F000000"

            PdfPageItem {
                objectName: "PdfPageImage"
                anchors.fill: parent
                anchors.margins: 1
                model: viewModel
                page: page.index
            }
        }
    }

    Rectangle {
        objectName: "PdfPageLabel"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        visible: pages.visible && label.text.length > 0
        width: label.implicitWidth + 20
        height: label.implicitHeight + 10
        radius: height / 2
        color: "#B3000000"

        ZentrelText {
            id: label
            anchors.centerIn: parent
            text: viewModel.pageLabel
            color: "white"
            font.pixelSize: 13
        }
    }
}
