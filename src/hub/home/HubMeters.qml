import "../care" as Care

Care.NeedsMetersWidget {
    showsButtons: true
}
