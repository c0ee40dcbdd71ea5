pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Shell
import Morvint.Earning

// The question with its picture and its answers. It leaves to the left after a right answer, and sinks after a wrong one.
ColumnLayout {
    id: root

    required property QuizTab quiz
    // The picture takes what is left of it.
    required property real wantedHeight

    spacing: 12
    opacity: quiz.isVisibleCorrect && quiz.isVisibleWrong ? 1 : 0
    transform: Translate {
        x: root.quiz.isVisibleCorrect ? 0 : -160
        y: root.quiz.isVisibleWrong ? 0 : 60

        Behavior on x { NumberAnimation { duration: Theme.fade; easing.type: Easing.OutCubic } }
        Behavior on y { NumberAnimation { duration: Theme.fade; easing.type: Easing.OutCubic } }
    }

    Behavior on opacity { NumberAnimation { duration: Theme.fade } }

    Connections {
        function onQuestionShown() {
            beckon.restart();
        }

        target: root.quiz
    }

    Panel {
        Layout.bottomMargin: 4
        padding: Theme.smallGap
        spacing: Theme.tinyGap

        Pressable {
            objectName: "QuestionPicture"
            Layout.fillWidth: true
            implicitHeight: Math.max(220, Math.min(390, root.wantedHeight - 540))
            enabled: root.quiz.zoomable
            text: root.quiz.questionText
            onClicked: root.quiz.QuestionSpriteButton()

            WebImage {
                anchors.fill: parent
                url: root.quiz.questionSprite
                placeholder: "art/quiz"
                maximumCacheTime: 600
                // A picture that is itself the question is never cut.
                crop: !root.quiz.zoomable
                radius: Theme.smallRadius
            }
            Rectangle {
                anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
                visible: root.quiz.zoomable
                width: 60
                height: 60
                radius: 30
                color: Theme.scrim

                NumberAnimation on scale { id: beckon; from: 1.6; to: 1; duration: 600; easing.type: Easing.OutBounce }

                Icon { anchors.centerIn: parent; name: "search"; size: 32 }
            }
        }
        PlainLabel {
            objectName: "QuestionText"
            Layout.fillWidth: true
            Layout.preferredHeight: 116
            text: root.quiz.questionText
            size: 30
            bold: true
            centered: true
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 20
        }
    }

    Repeater {
        model: root.quiz.answers

        Pressable {
            id: button

            required property int index
            required property int row
            required property string answer
            required property string look
            readonly property color color: look === "chosen" ? Theme.accent
                                         : look === "correct" ? Qt.darker(Theme.success, 1.4)
                                         : look === "incorrect" ? Theme.danger : Theme.raised

            objectName: "Answer" + row
            Layout.fillWidth: true
            implicitHeight: 84
            horizontalPadding: Theme.smallGap
            text: answer
            onClicked: root.quiz.QuestionAnswer(row)

            background: Card { color: button.color; border.color: Qt.lighter(button.color, 1.35) }
            contentItem: RowLayout {
                spacing: 20

                Rectangle {
                    implicitWidth: 54
                    implicitHeight: 54
                    radius: 18
                    color: button.look === "" ? Qt.alpha(Theme.accent, 0.3) : Qt.alpha("black", 0.22)

                    PlainLabel { anchors.centerIn: parent; text: "ABCD"[button.index]; bold: true }
                }
                PlainLabel {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: button.answer
                    bold: true
                    wrapMode: Text.Wrap
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 18
                }
            }
        }
    }
}
