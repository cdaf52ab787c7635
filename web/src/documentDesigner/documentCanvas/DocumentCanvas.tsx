import { memo, useCallback, useEffect, useLayoutEffect, useRef, useState, type MouseEvent } from "react";
import { Provider } from "react-redux";
import { buildDesigner } from "../model/buildDesigner";
import type { DesignerData, DocumentData } from "../model/designFormat";
import { createDesignerStore, type DesignerStore } from "../store/designerStore";
import { selectEffectiveDesign, selectEffectiveLabels } from "../store/designerSelectors";
import { useDesignerSelector } from "../canvas/designerHooks";
import { LayoutCanvas } from "../canvas/LayoutCanvas";
import "../canvas/canvas.css";

export type DocumentCanvasProps = {
  designerData: DesignerData;
  documentData?: DocumentData | null;
  placeholders?: Record<string, string> | null;
  documentType?: string | null;
  highlightBlock?: string | null;
  onBlockClick?: (blockId: string) => void;
};

function designIdOf(data: DesignerData): string {
  const design = data.document_design;
  return String(design?.design?.id ?? design?.id ?? "canvas");
}

function makeStore(
  data: DesignerData,
  documentData: DocumentData | null,
  documentType: string | null,
): DesignerStore {
  const state = buildDesigner(structuredClone(data), false);
  return createDesignerStore({ ...state, readOnly: true, documentData, activeDocumentType: documentType });
}

/**
 * The drawing itself. It follows the store alone: new document data reaches it as an action, so
 * the props of the canvas changing does not draw it a second time.
 */
const CanvasBody = memo(function CanvasBody({
  highlightBlock,
  onBlockClick,
}: Pick<DocumentCanvasProps, "highlightBlock" | "onBlockClick">) {
  const template = useDesignerSelector((state) => selectEffectiveDesign(state).design.template);
  const labels = useDesignerSelector(selectEffectiveLabels);
  const box = useRef<HTMLDivElement>(null);

  useEffect(() => {
    const root = box.current;
    if (!root) return;
    root
      .querySelectorAll(".doc-canvas__highlight")
      .forEach((element) => element.classList.remove("doc-canvas__highlight"));
    if (!highlightBlock) return;
    const target = [...root.querySelectorAll<HTMLElement>("[data-block-id]")].find(
      (element) => element.dataset.blockId === highlightBlock,
    );
    if (!target) return;
    target.classList.add("doc-canvas__highlight");
    target.scrollIntoView?.({ block: "nearest", behavior: "smooth" });
  }, [highlightBlock, template]);

  const reportClick = (event: MouseEvent<HTMLDivElement>) => {
    const hit = (event.target as Element).closest?.("[data-block-id]");
    if (!hit || !box.current?.contains(hit)) return;
    const blockId = hit.getAttribute("data-block-id");
    if (blockId) onBlockClick?.(blockId);
  };

  return (
    <div
      ref={box}
      className="doc-canvas"
      data-template={template.base || "default"}
      onClickCapture={reportClick}
    >
      <LayoutCanvas template={template} isTemplateDesigner={false} labels={labels} />
    </div>
  );
});

/** A read-only drawing of a document in its layout; new data redraws it in the same store. */
export default function DocumentCanvas({
  designerData,
  documentData = null,
  placeholders = null,
  documentType = null,
  highlightBlock = null,
  onBlockClick,
}: DocumentCanvasProps) {
  const designId = designIdOf(designerData);
  const [current, setCurrent] = useState(() => ({
    designId,
    store: makeStore(designerData, documentData, documentType),
  }));
  let store = current.store;
  if (current.designId !== designId) {
    const next = { designId, store: makeStore(designerData, documentData, documentType) };
    setCurrent(next);
    store = next.store;
  }

  // Later data goes to the store before the browser paints, so that the canvas is drawn once for
  // it, in the same frame as the form that changed it.
  useLayoutEffect(() => {
    store.dispatch({ type: "UPDATE_STATE", fieldName: "documentData", value: documentData });
  }, [store, documentData]);

  const basePlaceholders = designerData.placeholders;
  useLayoutEffect(() => {
    if (!placeholders) return;
    store.dispatch({
      type: "UPDATE_STATE",
      fieldName: "placeholders",
      value: { ...basePlaceholders, ...placeholders },
    });
  }, [store, placeholders, basePlaceholders]);

  useLayoutEffect(() => {
    store.dispatch({ type: "SET_ACTIVE_DOCUMENT_TYPE", activeDocumentType: documentType });
  }, [store, documentType]);

  // One handler for the drawing's lifetime, calling the latest one given.
  const clickHandler = useRef(onBlockClick);
  useLayoutEffect(() => {
    clickHandler.current = onBlockClick;
  });
  const reportBlockClick = useCallback((blockId: string) => clickHandler.current?.(blockId), []);

  return (
    <Provider key={designId} store={store}>
      <CanvasBody highlightBlock={highlightBlock} onBlockClick={reportBlockClick} />
    </Provider>
  );
}
