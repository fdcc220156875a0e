import Tumbo.Ui

CarouselCard {
    tile { text: "#hub.card.games.title"; detail: "#hub.card.games.detail"; fieldColor: Look.coral; pictureImage.sprite: "../art/games.svg" }
}
