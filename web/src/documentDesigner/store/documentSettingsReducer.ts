import type { DesignLabel, DocumentDesignState } from "../model/designFormat";
import type { DesignerState } from "../model/designerState";
import { labelBagFor } from "../model/labelBags";
import type { DesignerAction } from "./designerActions";
import { withKey } from "./objectKeys";

type Bag = Record<string, unknown>;

function withDesign<S extends DesignerState>(state: S, patch: Partial<DocumentDesignState>): S {
  return { ...state, document_design: { ...state.document_design, ...patch } };
}

function merged(bag: unknown, patch: Bag): Bag {
  return { ...(typeof bag === "object" && bag !== null ? bag : {}), ...patch };
}

function emptyValue(value: unknown): boolean {
  return value === null || value === undefined || value === "";
}

function patchFlexField(entry: Bag | undefined, patch: Bag): Bag | null {
  const next = Object.entries(patch).reduce<Bag>(
    (bag, [key, value]) => withKey(bag, key, emptyValue(value) ? undefined : value),
    { ...(entry ?? {}) },
  );
  const keys = Object.keys(next);
  if (keys.length === 0 || (keys.length === 1 && next.show === false)) return null;
  return next;
}

function withLabel<S extends DesignerState>(state: S, field: string, patch: Partial<DesignLabel>): S {
  const bag = labelBagFor(field);
  const labels = state.document_design[bag];
  return withDesign(state, { [bag]: { ...labels, [field]: { ...labels[field], ...patch } } });
}

/** The seven settings bags and the document terms. Every action here makes a new design value. */
export function documentSettingsReducer<S extends DesignerState>(state: S, action: DesignerAction): S {
  const design = state.document_design;
  switch (action.type) {
    case "UPDATE_DOCUMENT_TERM":
      return withDesign(state, { documentTerms: merged(design.documentTerms, action.documentTerms) });
    case "UPDATE_INFORMATION_SWITCH":
      return withDesign(state, {
        documentSettings: merged(design.documentSettings, action.documentSettings),
      });
    case "UPDATE_COLUMN_SWITCH":
      return withDesign(state, { documentColumns: merged(design.documentColumns, action.documentColumns) });
    case "UPDATE_INFORMATION_TEXT":
      return withDesign(state, { texts: merged(design.texts, action.texts) });
    case "UPDATE_LABELS_LABEL":
      return withLabel(state, action.field, { name: action.name });
    case "UPDATE_LABELS_LABEL_VALUE":
      return withLabel(state, action.field, { value: action.value, show_value: action.show_value });
    case "UPDATE_FLEX_FIELD": {
      const entry = patchFlexField(design.flexFields[action.column], action.patch);
      return withDesign(state, { flexFields: withKey(design.flexFields, action.column, entry ?? undefined) });
    }
    case "UPDATE_DOCUMENT_ATTACHMENTS":
      return withDesign(state, { attachments: merged(design.attachments, action.attachments) });
    case "UPDATE_DOCUMENT_ATTACHMENTS_FILE": {
      const files = Array.isArray(design.attachments.files) ? (design.attachments.files as unknown[]) : [];
      return withDesign(state, { attachments: { ...design.attachments, files: [...files, action.file] } });
    }
    default:
      return state;
  }
}
