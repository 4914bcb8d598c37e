# The folders of src/, lowest first. A layer may include only those that stand before it.
set(KZ_LAYERS
    support platform settings widgets dialogs database barcodes stats web backup
    designer views editing structure newcollection reports controller shell)
