import Tumbo.Ui

CarouselCard {
    tile { text: "#hub.card.freeTime.title"; detail: "#hub.card.freeTime.detail"; fieldColor: Look.lilac; picture: "robot-with-cube" }
}
