import QtQuick
import QtQuick.Controls.Material
import Zentrel.Widgets
import Zentrel.Snakebar
import Responsive.Tools

// Every kit component in each of its states, laid out in cells that wrap with the window's width.
Rectangle {
    id: gallery

    property var loadingAddress
    readonly property var screen: ResponsiveExtension.context

    color: "#F5F5F5"
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true

    component Cell: Rectangle {
        id: cell
        property string title
        default property alias content: holder.data
        width: 300
        height: 150
        color: "white"
        radius: 4
        border.color: "#E0E0E0"

        ZentrelText {
            id: caption
            x: 8
            y: 6
            width: parent.width - 16
            text: cell.title
            font.pixelSize: 11
            color: "#858585"
        }
        Item {
            id: holder
            anchors.fill: parent
            anchors.topMargin: 26
            anchors.margins: 10
        }
    }

    ZentrelText {
        id: heading
        objectName: "galleryHeading"
        x: gallery.screen.getMainScreenPaddingSize(0)
        y: 8
        text: "کلاس صفحه: " + (gallery.screen.isScreenSizeSmall ? "کوچک" : gallery.screen.isScreenSizeMedium ? "متوسط" : "بزرگ")
              + " — عرض " + gallery.screen.width + " — فاصله کناری " + gallery.screen.getMainScreenPaddingSize(0)
        font.pixelSize: gallery.screen.fontLarge
    }

    Flow {
        anchors.fill: parent
        anchors.topMargin: 40
        anchors.margins: 12
        spacing: 10

        Cell {
            title: "ZentrelElevatedButton: عادی، ارتفاع بر اساس کلاس صفحه"
            ZentrelElevatedButton {
                width: parent.width
                text: "ورود  /  ثبت نام"
                buttonHeight: gallery.screen.getValueForScreenType(52, 48, 44)
                onPressed: {}
            }
        }
        Cell {
            title: "ZentrelElevatedButton: در حال بارگذاری"
            ZentrelElevatedButton {
                width: parent.width
                text: "تایید"
                isLoadingMode: true
                onPressed: {}
            }
        }
        Cell {
            title: "ZentrelElevatedButton: بدون عمل"
            ZentrelElevatedButton {
                width: parent.width
                text: "ارسال تمرین"
            }
        }
        Cell {
            title: "ZentrelElevatedButton: پهنای ثابت ۱۲۰ و فاصله ۸"
            ZentrelElevatedButton {
                text: "بروزرسانی"
                buttonWidth: 120
                margins: 8
                onPressed: {}
            }
        }
        Cell {
            title: "ZentrelOutlinedButton: عادی"
            ZentrelOutlinedButton {
                width: parent.width
                text: "انصراف"
                onPressed: {}
            }
        }
        Cell {
            title: "ZentrelOutlinedButton: در حال بارگذاری"
            ZentrelOutlinedButton {
                width: parent.width
                text: "مشاهده تراکنش ها"
                isLoadingMode: true
                onPressed: {}
            }
        }
        Cell {
            title: "ZentrelOutlinedButton: بدون عمل"
            ZentrelOutlinedButton {
                width: parent.width
                text: "ورود به کلاس"
            }
        }
        Cell {
            title: "ZentrelText"
            ZentrelText {
                width: parent.width
                text: "دانش پذیر عزیز لومورا، این دوره در حال بروزرسانی می باشد."
                wrapMode: Text.Wrap
                font.pixelSize: 14
            }
        }
        Cell {
            title: "ZentrelTextField: برچسب در حالت آرام"
            ZentrelTextField {
                width: parent.width
                fieldHeight: 44
                decoration: InputDecoration { labelText: "شماره موبایل" }
            }
        }
        Cell {
            title: "ZentrelTextField: متن و برچسب شناور"
            ZentrelTextField {
                width: parent.width
                fieldHeight: 44
                textDirection: Qt.LeftToRight
                initialValue: "09121234567"
                decoration: InputDecoration { labelText: "شماره موبایل" }
            }
        }
        Cell {
            title: "ZentrelTextField: فوکوس"
            ZentrelTextField {
                objectName: "focusedField"
                width: parent.width
                fieldHeight: 44
                decoration: InputDecoration { labelText: "کد امنیتی"; labelFontSize: 14 }
            }
        }
        Cell {
            title: "ZentrelTextField: خطا"
            ZentrelTextField {
                width: parent.width
                fieldHeight: 39
                textDirection: Qt.LeftToRight
                initialValue: "12"
                errorText: "کد امنیتی وارد شده اشتباه است"
                errorFontSize: 11
                decoration: InputDecoration { labelText: "کد امنیتی"; labelFontSize: 14 }
            }
        }
        Cell {
            title: "ZentrelTextField: راهنما، پر شده، فقط خواندنی"
            color: "#F5F5F5"
            ZentrelTextField {
                width: parent.width
                fieldHeight: 38
                readOnly: true
                decoration: InputDecoration { hintText: "تاریخ تولد"; filled: true }
            }
        }
        Cell {
            title: "ZentrelFadeInImage: بارگذاری شده"
            ZentrelFadeInImage {
                objectName: "loadedImage"
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
                address: "http://cdn.example.com/gallery/banner.png"
            }
        }
        Cell {
            title: "ZentrelFadeInImage: در حال بارگذاری"
            ZentrelFadeInImage {
                objectName: "loadingImage"
                anchors.fill: parent
                address: gallery.loadingAddress
            }
        }
        Cell {
            title: "ZentrelFadeInImage: خطا"
            ZentrelFadeInImage {
                objectName: "failedImage"
                anchors.fill: parent
                address: "http://cdn.example.com/gallery/missing.png"
            }
        }
        Cell {
            title: "ZentrelFadeInImage: نشانی نامعتبر"
            ZentrelFadeInImage {
                anchors.fill: parent
                address: "null"
            }
        }
        Cell {
            title: "ZentrelCircularProgress / LoadingView"
            Row {
                anchors.centerIn: parent
                spacing: 40
                ZentrelCircularProgress {}
                LoadingView {}
            }
        }
        Cell {
            title: "ZentrelFailureWidget: بدون پیام"
            ZentrelFailureWidget {
                anchors.fill: parent
            }
        }
        Cell {
            title: "ZentrelFailureWidget: با پیام"
            ZentrelFailureWidget {
                anchors.fill: parent
                message: "ارتباط با سرور برقرار نشد"
            }
        }
        Cell {
            title: "ProgressBar: ۰، ۳۵ و ۱۰۰"
            Column {
                width: parent.width
                spacing: 14
                ProgressBar { width: parent.width; percent: 0 }
                ProgressBar { width: parent.width; percent: 35 }
                ProgressBar { width: parent.width; percent: 100 }
            }
        }
        Cell {
            title: "BackPressButton"
            Rectangle {
                width: parent.width
                height: 56
                color: Kit.primary
                BackPressButton {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 8
                }
            }
        }
    }

    ToastOverlay {}
}
