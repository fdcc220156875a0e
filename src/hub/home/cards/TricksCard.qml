import Tumbo.Ui

CarouselCard {
    tile { text: "#hub.card.tricks.title"; detail: "#hub.card.tricks.detail"; fieldColor: Look.sky; picture: "robot-party" }
}
