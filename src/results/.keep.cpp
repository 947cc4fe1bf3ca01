// placeholder so the library exists until its first window lands
