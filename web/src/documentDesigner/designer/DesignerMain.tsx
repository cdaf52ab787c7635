import { useQueryClient } from "@tanstack/react-query";
import { useCallback, useEffect, useRef, useState, type CSSProperties } from "react";
import { DndProvider } from "react-dnd";
import { HTML5Backend } from "react-dnd-html5-backend";
import { SafeHtml } from "../../foundation/safety/SafeHtml";
import { toServiceUrl } from "../../foundation/safety/serviceUrl";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { documentDesignKeys } from "../api/documentDesigns";
import { labelOr, useDesignerDispatch, useDesignerSelector } from "../canvas/designerHooks";
import { LayoutCanvas } from "../canvas/LayoutCanvas";
import { defaultLayout, defaultLayoutBlockIds } from "../geometry/defaultLayout";
import { referenceDesignWidthPx } from "../geometry/pageGeometry";
import { CanvasDropArea } from "../interaction/CanvasDropArea";
import { CanvasMenu, type CanvasMenuRequest } from "../interaction/CanvasMenu";
import { DragChip } from "../interaction/DragChip";
import { isPanelVisible } from "../model/editorModes";
import { ContentTab, PageTab, RightPanel, ShowingPicker, TemplatesTab, ThemesTab } from "../panels";
import { selectEffectiveDesign, selectEffectiveLabels } from "../store/designerSelectors";
import { restoreGrid } from "../store/designerStore";
import { DesignerToolbar } from "../toolbar/DesignerToolbar";

type LeftTab = "content" | "page" | "templates" | "themes";

function WarningBar() {
  const labels = useDesignerSelector((state) => state.labels);
  const [shown, setShown] = useState(true);
  const [helpOpen, setHelpOpen] = useState(false);
  const warning = labels.document_design_layout_warning;
  if (!shown || !warning) return null;
  const help = labels.paragraph_document_design_layout_warning;
  return (
    <div className="alert alert-warning alert-dismissible small py-2 mb-2 doc-editor__warning" role="note">
      <SafeHtml html={warning} profile="layout" />
      {help ? (
        <>
          <button
            type="button"
            className="btn btn-link btn-sm p-0"
            aria-expanded={helpOpen}
            onClick={() => setHelpOpen((open) => !open)}
          >
            {labelOr(labels, "about_global_styles", "About global styles & layout")}
          </button>
          {helpOpen ? <SafeHtml html={help} profile="layout" className="mt-1 doc-editor__help" /> : null}
        </>
      ) : null}
      <button
        type="button"
        className="btn-close"
        aria-label={labelOr(labels, "close", "Close")}
        onClick={() => setShown(false)}
      />
    </div>
  );
}

/** The canvas column's height follows the width of the page drawn in it. */
function useCanvasMinHeight() {
  const [minHeight, setMinHeight] = useState(700);
  const measure = useCallback(() => {
    const element = document.getElementById("droppable");
    if (element) setMinHeight(Math.max(0, 1.41 * element.clientWidth - 100));
  }, []);
  useEffect(() => {
    const frame = requestAnimationFrame(measure);
    window.addEventListener("resize", measure);
    return () => {
      cancelAnimationFrame(frame);
      window.removeEventListener("resize", measure);
    };
  }, [measure]);
  return minHeight;
}

function LeftColumn() {
  const labels = useDesignerSelector((state) => state.labels);
  const paletteShown = useDesignerSelector((state) => isPanelVisible(state.mode, "blockPalette"));
  const [tab, setTab] = useState<LeftTab>("content");
  const tabs: { key: LeftTab; label: string }[] = [
    ...(paletteShown
      ? [
          { key: "content" as const, label: labelOr(labels, "content", "Content") },
          { key: "page" as const, label: labelOr(labels, "page", "Page") },
        ]
      : []),
    { key: "templates", label: labelOr(labels, "templates", "Templates") },
    { key: "themes", label: labelOr(labels, "themes", "Themes") },
  ];
  const active = tabs.some((each) => each.key === tab) ? tab : (tabs[0]?.key ?? "templates");
  return (
    <div className="col-3 d-flex flex-column min-h-0 h-100">
      <ul className="nav doc-editor__left-tabs" role="tablist">
        {tabs.map((each) => (
          <li key={each.key} className="nav-item" role="presentation">
            <button
              type="button"
              role="tab"
              id={`doc-editor-left-${each.key}`}
              aria-selected={active === each.key}
              aria-controls="doc-editor-left-panel"
              className={`nav-link doc-editor__left-nav${active === each.key ? " active" : ""}`}
              onClick={() => setTab(each.key)}
            >
              {each.label}
            </button>
          </li>
        ))}
      </ul>
      <div
        id="doc-editor-left-panel"
        role="tabpanel"
        aria-labelledby={`doc-editor-left-${active}`}
        className="doc-editor__left-panel"
      >
        {active === "content" ? <ContentTab /> : null}
        {active === "page" ? <PageTab /> : null}
        {active === "templates" ? <TemplatesTab /> : null}
        {active === "themes" ? <ThemesTab /> : null}
      </div>
    </div>
  );
}

function CanvasColumn({ onMenu }: { onMenu: (request: CanvasMenuRequest) => void }) {
  const template = useDesignerSelector((state) => selectEffectiveDesign(state).design.template);
  const labels = useDesignerSelector(selectEffectiveLabels);
  const activeType = useDesignerSelector((state) => state.activeDocumentType);
  const isTemplateDesigner = useDesignerSelector((state) => state.isTemplateDesigner);
  const minHeight = useCanvasMinHeight();
  const background = template.page?.background;
  const imageFile =
    background?.status === false ? null : (background?.imageFile ?? background?.backgroundImageFile);
  const image =
    typeof imageFile === "string" && imageFile
      ? toServiceUrl(`/storage/design_image/${encodeURIComponent(imageFile)}`)
      : null;
  const style: CSSProperties = image ? { backgroundImage: `url("${image}")` } : {};
  const base = typeof template.base === "string" && template.base ? template.base : "default";
  return (
    <div className="col-6 doc-editor__canvas-col h-100">
      <ShowingPicker />
      <div
        id="droppable-container"
        className="doc-canvas"
        data-template={base}
        {...{ template: base }}
        style={style}
      >
        <CanvasDropArea onMenu={onMenu}>
          <LayoutCanvas
            template={template}
            isTemplateDesigner={isTemplateDesigner}
            activeDocumentType={activeType}
            minHeight={minHeight}
            fitFromWidth={referenceDesignWidthPx}
            labels={labels}
          />
        </CanvasDropArea>
      </div>
    </div>
  );
}

/** The designer's page: warning bar, toolbar, palette, canvas and the settings of the selection. */
export function DesignerMain() {
  const dispatch = useDesignerDispatch();
  const confirm = useConfirm();
  const queryClient = useQueryClient();
  const labels = useDesignerSelector((state) => state.labels);
  const [menu, setMenu] = useState<CanvasMenuRequest | null>(null);
  const closeMenu = useCallback(() => setMenu(null), []);
  const asking = useRef(false);

  const askRestore = async () => {
    if (asking.current) return;
    asking.current = true;
    const confirmed = await confirm({
      title: labelOr(labels, "restoreBlocks", "Restore to original"),
      body: labelOr(
        labels,
        "restore_confirmation_text",
        "Reset the canvas to the default layout? Your current arrangement will be replaced.",
      ),
      confirmLabel: labelOr(labels, "restoreBlocks", "Restore to original"),
      cancelLabel: labelOr(labels, "cancel", "Cancel"),
      tone: "warning",
    });
    asking.current = false;
    if (confirmed) restoreGrid(dispatch, defaultLayout(), defaultLayoutBlockIds);
  };
  const reload = () =>
    void queryClient.invalidateQueries({ queryKey: [documentDesignKeys.editorConfig("")[0]] });

  return (
    <DndProvider backend={HTML5Backend}>
      <div className="doc-editor">
        <WarningBar />
        <div className="card doc-editor__card">
          <div className="card-header py-2">
            <DesignerToolbar onRestore={() => void askRestore()} onReload={reload} />
          </div>
          <div className="row g-0 flex-grow-1 min-h-0 doc-editor__columns">
            <LeftColumn />
            <CanvasColumn onMenu={setMenu} />
            <div className="col-3 doc-editor__right-panel h-100">
              <RightPanel />
            </div>
          </div>
        </div>
        {menu ? <CanvasMenu request={menu} onClose={closeMenu} onRestore={() => void askRestore()} /> : null}
        <DragChip />
      </div>
    </DndProvider>
  );
}
