import { useEffect, useRef, useState } from "react";
import { Provider } from "react-redux";
import { buildDesigner } from "../model/buildDesigner";
import type { DesignerData } from "../model/designFormat";
import { createDesignerStore, type DesignerStore } from "../store/designerStore";
import { designerKeyHandler } from "../interaction/designerKeyHandler";
import { DesignerMain } from "./DesignerMain";
import { publishDesignerStore } from "./publishedStore";
import "../canvas/canvas.css";
import "./designer.css";

export type DocumentDesignerProps = {
  designerData: DesignerData;
  isTemplateDesigner?: boolean;
  onReady?: () => void;
};

/** The store key of a design: its layout's id, else the design's, else "editor". */
export function designerStoreKey(data: DesignerData): string {
  const design = data.document_design;
  return String(design?.design?.id ?? design?.id ?? "editor");
}

type Holder = { key: string; isTemplateDesigner: boolean; store: DesignerStore };

function makeHolder(data: DesignerData, isTemplateDesigner: boolean): Holder {
  return {
    key: designerStoreKey(data),
    isTemplateDesigner,
    store: createDesignerStore(buildDesigner(structuredClone(data), isTemplateDesigner)),
  };
}

/** The document layout designer: one store per design, the toolbar, palette, canvas and panels. */
export default function DocumentDesigner({
  designerData,
  isTemplateDesigner = false,
  onReady,
}: DocumentDesignerProps) {
  const [holder, setHolder] = useState(() => makeHolder(designerData, isTemplateDesigner));
  let current = holder;
  if (holder.key !== designerStoreKey(designerData) || holder.isTemplateDesigner !== isTemplateDesigner) {
    current = makeHolder(designerData, isTemplateDesigner);
    setHolder(current);
  }
  const { store } = current;

  // New data for the same design reloads its store (and empties the history).
  const loaded = useRef<{ store: DesignerStore | null; data: DesignerData }>({
    store: null,
    data: designerData,
  });
  useEffect(() => {
    if (loaded.current.store !== store) {
      loaded.current = { store, data: designerData };
      return;
    }
    if (loaded.current.data === designerData) return;
    loaded.current = { store, data: designerData };
    const fresh = buildDesigner(structuredClone(designerData), isTemplateDesigner);
    store.dispatch({
      type: "RELOAD_DESIGNER",
      document_design: fresh.document_design,
      designDefault: fresh.designDefault,
      labels: fresh.labels,
      placeholders: fresh.placeholders,
      documentTypes: fresh.documentTypes,
    });
  }, [designerData, isTemplateDesigner, store]);

  useEffect(() => {
    publishDesignerStore(store);
    const onKey = (event: KeyboardEvent) => designerKeyHandler(event, store);
    window.addEventListener("keydown", onKey);
    return () => {
      window.removeEventListener("keydown", onKey);
      publishDesignerStore(null);
    };
  }, [store]);

  useEffect(() => {
    onReady?.();
  }, [store, onReady]);

  return (
    <Provider store={store}>
      <DesignerMain />
    </Provider>
  );
}
