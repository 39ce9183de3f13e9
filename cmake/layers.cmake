# The folders of the tree, lowest layer first, and the folders each one's
# sources may include besides its own.  The plug-in's folder libraries link
# exactly the folders listed (cmake/plugin.cmake); the test "layers" reads
# every include of every folder against this table (tests/layers/).
#
# Plain set() calls only: the build and the test's script mode both read it.
set(layer_folders host common params marks colortext engine dialog plugin resources simhost formats cli)

# The seam: the host's declarations, on the C standard library alone.
set(layer_uses_host)
# The plug-in, bottom up.  common holds the suite pointers, the message
# buffer and the logo's drawing, which every folder above may use.
set(layer_uses_common host)
set(layer_uses_params host common)
set(layer_uses_marks host common)
set(layer_uses_colortext host common marks)
set(layer_uses_engine host common params marks colortext)
set(layer_uses_dialog host common params engine)
set(layer_uses_plugin host common params marks colortext engine dialog)
set(layer_uses_resources)
# Our host and its tools: never a folder of the plug-in.
set(layer_uses_simhost host)
set(layer_uses_formats host simhost)
set(layer_uses_cli host simhost formats)
