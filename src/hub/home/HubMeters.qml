import "." as Bundle

Bundle.NeedsMetersWidget {
    showsButtons: true
}
