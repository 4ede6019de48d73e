pragma ComponentBehavior: Bound
import QtQuick
import Responsive.Tools
import Zentrel.AuthenticationFastResponsive

// "به " + the app's Persian name + " خوش آمدید" on one line at the start edge, the name in the primary
// colour. The row follows the mirrored layout, so its first part is the rightmost.
Row {
    objectName: "TextWelcomeWidget"

    Repeater {
        model: [
            { text: SignIn.welcomePrefix, name: false },
            { text: SignIn.appNamePersian, name: true },
            { text: SignIn.welcomeSuffix, name: false }
        ]
        Text {
            required property var modelData
            text: modelData.text
            textFormat: Text.PlainText
            color: modelData.name ? SignIn.primary : SignIn.textColor
            font.family: "iransans"
            font.pixelSize: ResponsiveExtension.context.fontLarge
            font.weight: Font.Bold
        }
    }
}
