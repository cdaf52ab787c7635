import type { DesignerState } from "../model/designerState";
import type { DesignerAction } from "./designerActions";

const settableFields = new Set([
  "focusPlacementId",
  "placementClipboard",
  "documentData",
  "placeholders",
  "companySelectBoxCodeChoicesChoices",
]);

/** The editor's own fields: selection, clipboard, mode, the data shown. */
export function designerUiReducer<S extends DesignerState>(state: S, action: DesignerAction): S {
  switch (action.type) {
    case "UPDATE_STATE":
      return settableFields.has(action.fieldName) ? { ...state, [action.fieldName]: action.value } : state;
    case "TOGGLE_DESIGNER":
      return { ...state, isTemplateDesigner: action.isTemplateDesigner };
    case "UPDATE_PLACEHOLDERS":
      return { ...state, placeholders: { ...state.placeholders, ...action.placeholders } };
    case "FOCUS_BLOCK_STYLE_BOX":
      return { ...state, focusBlock: action.focusBlock ?? null };
    case "SET_EDITOR_MODE":
      return { ...state, mode: action.mode };
    default:
      return state;
  }
}
