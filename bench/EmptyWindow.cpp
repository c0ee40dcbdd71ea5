// The floor of the app's figures: a Qt Quick window of the app's size, with nothing in it.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 450; height: 900; visible: true }");
    return QGuiApplication::exec();
}
