import QtQuick

// Qt's mouse area, leaving the cursor to the items beneath it. The arrow that a mouse area sets of its own looks the
// same as the window's, but any item that sets a cursor makes the window look for the cursor's item through the scene
// around it at every move of the mouse, a drag's included.
MouseArea { cursorShape: undefined }
