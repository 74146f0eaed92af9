# Placeholder until the resource embedding helper lands.
