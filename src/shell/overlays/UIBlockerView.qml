import QtQuick
import Morvint.Ui
import Morvint.Shell

Item {
    required property UIBlocker logic

    InputShield {}
}
