import QtQuick

Item { width: 20 }
