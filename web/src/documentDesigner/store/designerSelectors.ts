import { createSelector } from "@reduxjs/toolkit";
import type { DocumentDesignState } from "../model/designFormat";
import type { DesignerState } from "../model/designerState";
import { effectiveBags, typeOverrideSettings } from "./perTypeSettings";

/** The design as the shown document type sees it; the same object while its inputs stay the same. */
export const selectEffectiveDesign = createSelector(
  [
    (state: DesignerState) => state.document_design,
    (state: DesignerState) => state.activeDocumentType,
    (state: DesignerState) => state.documentTypes,
  ],
  (design, type, documentTypes): DocumentDesignState => {
    if (!type) return design;
    const bags = effectiveBags(
      design,
      documentTypes?.[type]?.defaults,
      typeOverrideSettings(design.design.template, type),
    );
    return { ...design, ...bags, document_type: type } as DocumentDesignState;
  },
);

/** The designer's texts, with the shown type's own texts laid over them. */
export const selectEffectiveLabels = createSelector(
  [
    (state: DesignerState) => state.labels,
    (state: DesignerState) => state.activeDocumentType,
    (state: DesignerState) => state.documentTypes,
  ],
  (labels, type, documentTypes): Record<string, string> => {
    const own = type ? documentTypes?.[type]?.labels : undefined;
    return own && typeof own === "object" && Object.keys(own).length > 0 ? { ...labels, ...own } : labels;
  },
);
