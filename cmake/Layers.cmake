# The layers of src/, lowest first: the one list that the build (each layer a static library
# linking the layers it uses), the include check (cmake/CheckLayers.cmake) and the layer table
# of docs/ARCHITECTURE.md come from. A layer's files may include headers of its own folder and
# of the folders it uses, nothing else.
set(KARTOLIST_LAYERS services gml rtf core letters richtext widgets editor ui cli app)

set(KARTOLIST_USES_services "")
set(KARTOLIST_USES_gml services)
set(KARTOLIST_USES_rtf services)
set(KARTOLIST_USES_core gml services)
set(KARTOLIST_USES_letters core gml rtf services)
set(KARTOLIST_USES_richtext rtf services)
set(KARTOLIST_USES_widgets core services)
set(KARTOLIST_USES_editor widgets richtext core services)
set(KARTOLIST_USES_ui editor widgets richtext letters core gml rtf services)
set(KARTOLIST_USES_cli richtext letters core gml rtf services)
set(KARTOLIST_USES_app ui editor widgets richtext letters core gml rtf services)

# The Qt modules a layer may use. The core's layers (Qt Core only) never include a GUI header;
# the command line stays without widgets.
set(KARTOLIST_QT_services Core)
set(KARTOLIST_QT_gml Core)
set(KARTOLIST_QT_rtf Core)
set(KARTOLIST_QT_core Core)
set(KARTOLIST_QT_letters Core)
set(KARTOLIST_QT_richtext Core Gui)
set(KARTOLIST_QT_widgets Core Gui Widgets Svg)
set(KARTOLIST_QT_editor Core Gui Widgets)
set(KARTOLIST_QT_ui Core Gui Widgets Network)
set(KARTOLIST_QT_cli Core Gui)
set(KARTOLIST_QT_app Core Gui Widgets)

# What each layer holds, for the table of the architecture page.
set(KARTOLIST_ROLE_services "text helpers, code pages, files, INI files, log and error report, the dialogs seam, the template library")
set(KARTOLIST_ROLE_gml "the GML reader")
set(KARTOLIST_ROLE_rtf "the RTF engine on tokens")
set(KARTOLIST_ROLE_core "the session, the project and its file, settings, folders, version text")
set(KARTOLIST_ROLE_letters "the letter run")
set(KARTOLIST_ROLE_richtext "RTF <-> QTextDocument for the editor and the preview")
set(KARTOLIST_ROLE_widgets "general widgets: grid look, panels, pickers, find bar, icons, window placement")
set(KARTOLIST_ROLE_editor "the template editor")
set(KARTOLIST_ROLE_ui "the windows, one folder each, and the dialogs")
set(KARTOLIST_ROLE_cli "kartolist-cli")
set(KARTOLIST_ROLE_app "main() of kartolist")

# The layer table of docs/ARCHITECTURE.md, as Markdown lines.
function(kartolist_layer_table out)
    set(table "| layer | may include | Qt modules | holds |\n|---|---|---|---|\n")
    foreach(layer ${KARTOLIST_LAYERS})
        set(uses "${KARTOLIST_USES_${layer}}")
        if(uses)
            list(JOIN uses ", " uses)
        else()
            set(uses "—")
        endif()
        list(JOIN KARTOLIST_QT_${layer} ", " modules)
        string(APPEND table "| `${layer}` | ${uses} | ${modules} | ${KARTOLIST_ROLE_${layer}} |\n")
    endforeach()
    set(${out} "${table}" PARENT_SCOPE)
endfunction()
