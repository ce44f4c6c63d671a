import QtQuick 2.15
import QtQuick.Controls 2.15

// A button drawn by its pictures: buttonImage, buttonSelectedImage while checked or pressed.
AbstractButton {
    id: button
    property Item owner: null
    readonly property QtObject content: owner ? owner.content : null
    objectName: "controlImageButton"
    anchors.fill: parent
    checkable: content !== null && content.buttonCheckable
    checked: content !== null && content.checked
    ButtonGroup.group: content && content.exclusive && owner.itemView ? owner.itemView.view.buttonGroup : null
    onToggled: owner.checkedChanged(checked)
    contentItem: Image {
        objectName: "controlImageButtonPicture"
        asynchronous: true
        cache: button.owner && button.owner.itemView ? button.owner.itemView.imageCache : true
        smooth: button.owner && button.owner.itemView ? button.owner.itemView.imageSmooth : true
        autoTransform: true
        source: button.content ? scene.pictureUrl((button.checked || button.pressed)
                                                  && button.content.buttonSelectedImage !== ""
                                                  ? button.content.buttonSelectedImage : button.content.buttonImage,
                                                  cache, Qt.size(-1, -1)) : ""
        fillMode: Image.PreserveAspectFit
    }
}
