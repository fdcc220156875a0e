# What ships beside the program: asset bundles and the resources that the first start extracts.
