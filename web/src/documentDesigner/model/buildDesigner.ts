import { designerBlockIds } from "./blockIds";
import type { DesignerData, DocumentDesignState } from "./designFormat";
import type { DesignerState } from "./designerState";
import { startingEditorMode } from "./editorModes";
import { dateText, normalizeDesignBags } from "./normalizeDesign";

function fixDates(target: Record<string, unknown> | undefined): void {
  if (!target) return;
  target.createdOn = dateText(target.createdOn);
  target.modifiedOn = dateText(target.modifiedOn);
}

/** The designer's starting state. Changes `designerData`; callers that must keep theirs pass a copy. */
export function buildDesigner(designerData: DesignerData, isTemplateDesigner: boolean): DesignerState {
  const design = normalizeDesignBags(designerData.document_design ?? ({} as DocumentDesignState));
  designerData.document_design = design;
  if (designerData.designDefault) normalizeDesignBags(designerData.designDefault);
  fixDates(isTemplateDesigner ? (design.design as Record<string, unknown>) : design);
  return {
    ...designerData,
    labels: designerData.labels ?? {},
    placeholders: designerData.placeholders ?? {},
    document_design: design,
    documentData: designerData.documentData ?? null,
    blocks: Array.isArray(designerData.blocks) ? designerData.blocks : [...designerBlockIds],
    isTemplateDesigner,
    activeDocumentType: null,
    documentTypes: designerData.documentTypes ?? {},
    mode: startingEditorMode(design.design.template),
    focusBlock: null,
    focusPlacementId: null,
  };
}
