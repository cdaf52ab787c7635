import { useCallback } from "react";
import { isPanelVisible, type DesignerPanel } from "../model/editorModes";
import type { GridPlacement } from "../model/designFormat";
import { labelOr, useDesignerDispatch, useDesignerSelector } from "../canvas/designerHooks";
import { supportedDocumentTypes } from "../store/perTypeSettings";
import type { DesignerStoreState } from "../store/designerRootReducer";

export { useDesignerDispatch, useDesignerSelector };

/** A designer label with its English fallback. */
export function useLabel(): (key: string, fallback: string) => string {
  const labels = useDesignerSelector((state) => state.labels);
  return useCallback((key: string, fallback: string) => labelOr(labels, key, fallback), [labels]);
}

export function useIsAdvanced(): boolean {
  return useDesignerSelector((state) => state.mode === "advanced");
}

export function usePanelVisible(panel: DesignerPanel): boolean {
  return useDesignerSelector((state) => isPanelVisible(state.mode, panel));
}

const selectSupportedTypes = (state: DesignerStoreState) =>
  supportedDocumentTypes(state.document_design.design.template, state.documentTypes);

/** The document types the per-type panels consider. */
export function useSupportedTypes(): string[] {
  const template = useDesignerSelector((state) => state.document_design.design.template);
  const documentTypes = useDesignerSelector((state) => state.documentTypes);
  return supportedDocumentTypes(template, documentTypes);
}
export { selectSupportedTypes };

export function typeLabelOf(state: Pick<DesignerStoreState, "documentTypes">, type: string): string {
  return state.documentTypes?.[type]?.label || type;
}

/** The selected placement, or null. */
export function useSelectedPlacement(): GridPlacement | null {
  return useDesignerSelector((state) => {
    const id = state.focusPlacementId;
    if (!id) return null;
    return state.document_design.design.template.grid?.placements?.find((p) => p.id === id) ?? null;
  });
}

/** The selected placement when it shows `blockId`, else the first placement of that block. */
export function usePlacementOf(blockId: string, firstWhenNone: boolean): GridPlacement | null {
  return useDesignerSelector((state) => {
    const placements = state.document_design.design.template.grid?.placements ?? [];
    const selected = placements.find((p) => p.id === state.focusPlacementId);
    if (selected?.blockId === blockId) return selected;
    return firstWhenNone ? (placements.find((p) => p.blockId === blockId) ?? null) : null;
  });
}
