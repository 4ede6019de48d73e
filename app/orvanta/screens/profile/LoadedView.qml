pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Orvanta.Cubits.Profile
import Orvanta.Screens.Main
import Orvanta.Screens.Profile

// The loaded profile: a scrolling column inside the page's side insets, with the personal details, the
// postal details, the national-card image and the confirm button.
Flickable {
    id: root

    required property ProfileCubit cubit
    readonly property real windowWidth: root.ResponsiveExtension.context.width
    readonly property real available: column.width

    objectName: "LoadedView"
    contentWidth: width
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: column
        x: ProfilePresentation.sideInset(root.windowWidth)
        width: root.width - 2 * ProfilePresentation.sideInset(root.windowWidth)
        spacing: 16

        PageTitleSection {
            objectName: "ProfilePageTitle"
            width: column.width
            title: ProfilePresentation.pageTitle
        }

        ProfileDivider {
            width: column.width
            title: ProfilePresentation.personalSection
        }

        Grid {
            objectName: "PersonalDetailsRow"
            width: column.width
            columns: ProfilePresentation.fieldsPerRow(root.windowWidth)
            columnSpacing: ProfilePresentation.rowSpacing(root.windowWidth, root.available)
            rowSpacing: 0

            NamePersianTextField {
                cubit: root.cubit
                width: ProfilePresentation.fieldWidth(root.windowWidth, root.available)
            }
            LastNamePersianTextField {
                cubit: root.cubit
                width: ProfilePresentation.fieldWidth(root.windowWidth, root.available)
            }
            NameEnglishTextField {
                cubit: root.cubit
                width: ProfilePresentation.fieldWidth(root.windowWidth, root.available)
            }
            LastNameEnglishTextField {
                cubit: root.cubit
                width: ProfilePresentation.fieldWidth(root.windowWidth, root.available)
            }
            TelephoneTextField {
                cubit: root.cubit
                width: ProfilePresentation.fieldWidth(root.windowWidth, root.available)
            }
            NationalCodeTextField {
                cubit: root.cubit
                width: ProfilePresentation.fieldWidth(root.windowWidth, root.available)
            }
            BirthDateTextField {
                cubit: root.cubit
                width: ProfilePresentation.fieldWidth(root.windowWidth, root.available)
            }
            FatherNameTextField {
                cubit: root.cubit
                width: ProfilePresentation.fieldWidth(root.windowWidth, root.available)
            }
            JobTextField {
                cubit: root.cubit
                width: ProfilePresentation.fieldWidth(root.windowWidth, root.available)
            }
            FieldOfStudyTextField {
                cubit: root.cubit
                width: ProfilePresentation.fieldWidth(root.windowWidth, root.available)
            }
            EmailTextField {
                cubit: root.cubit
                width: ProfilePresentation.fieldWidth(root.windowWidth, root.available)
            }
        }

        ProfileDivider {
            width: column.width
            title: ProfilePresentation.postalSection
        }

        Grid {
            objectName: "PostalDetailsRow"
            width: column.width
            columns: ProfilePresentation.fieldsPerRow(root.windowWidth)
            columnSpacing: ProfilePresentation.rowSpacing(root.windowWidth, root.available)
            rowSpacing: 0

            ProvinceTextField {
                cubit: root.cubit
                width: ProfilePresentation.fieldWidth(root.windowWidth, root.available)
            }
            CityTextField {
                cubit: root.cubit
                width: ProfilePresentation.fieldWidth(root.windowWidth, root.available)
            }
            AddressTextField {
                cubit: root.cubit
                width: ProfilePresentation.fieldWidth(root.windowWidth, root.available)
            }
            PostalCodeTextField {
                cubit: root.cubit
                width: ProfilePresentation.fieldWidth(root.windowWidth, root.available)
            }
        }

        ProfileDivider {
            width: column.width
            title: ProfilePresentation.nationalCardSection
        }

        NationalCardImagePickerUploader {
            width: column.width
            cubit: root.cubit
        }

        UploadAndUpdateProfileButton {
            width: column.width
            cubit: root.cubit
        }

        Item {
            width: column.width
            height: ProfilePresentation.bottomSpace
        }
    }
}
