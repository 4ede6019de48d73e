pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.CourseContent.Practice

// The start block: what to do and by when, and the button that opens the form.
Body {
    objectName: "PracticeEndDateStartAction"
}
