import type { DesignTemplate, DocumentDesignState } from "../model/designFormat";
import type { DesignerState } from "../model/designerState";
import type { DesignerAction } from "./designerActions";
import { withKey, withoutKey } from "./objectKeys";
import { setTypeSetting } from "./perTypeSettings";

type Bag = Record<string, unknown>;

function withDesign<S extends DesignerState>(state: S, document_design: DocumentDesignState): S {
  return { ...state, document_design };
}

function withTemplate(design: DocumentDesignState, template: DesignTemplate): DocumentDesignState {
  return { ...design, design: { ...design.design, template: { ...template, html: null } } };
}

function isEmpty(value: unknown): boolean {
  return typeof value === "object" && value !== null && Object.keys(value).length === 0;
}

/** Per-type choices: narrowing or carrying over the last edit, a type's own setting, resets. */
export function perTypeSettingsReducer<S extends DesignerState>(state: S, action: DesignerAction): S {
  const design = state.document_design;
  const template = design.design.template;
  switch (action.type) {
    case "NARROW_LAST_EDIT": {
      const edit = state.lastEdit;
      if (!edit || !action.documentType) return state;
      const bag = withKey({ ...((design as Bag)[edit.bag] as Bag | undefined) }, edit.key, edit.before);
      const restored = { ...design, [edit.bag]: bag } as DocumentDesignState;
      const next = setTypeSetting(
        restored,
        state.documentTypes,
        action.documentType,
        edit.bag,
        edit.key,
        edit.after,
      );
      return { ...withDesign(state, next), lastEdit: { ...edit, narrowedTo: action.documentType } };
    }
    case "APPLY_LAST_EDIT_TO": {
      const edit = state.lastEdit;
      if (!edit || !Array.isArray(action.documentTypes) || action.documentTypes.length === 0) return state;
      const next = action.documentTypes.reduce(
        (current, type) => setTypeSetting(current, state.documentTypes, type, edit.bag, edit.key, edit.after),
        design,
      );
      return { ...withDesign(state, next), lastEdit: { ...edit, appliedTo: [...action.documentTypes] } };
    }
    case "SET_TYPE_SETTING":
      if (!action.documentType || !action.bag || !action.key) return state;
      return withDesign(
        state,
        setTypeSetting(
          design,
          state.documentTypes,
          action.documentType,
          action.bag,
          action.key,
          action.value,
        ),
      );
    case "RESET_TYPE_CHOICES": {
      if (!template.overrides) return state;
      if (!action.documentType)
        return withDesign(state, withTemplate(design, { ...template, overrides: null }));
      const overrides = withoutKey(template.overrides, action.documentType);
      return withDesign(state, withTemplate(design, { ...template, overrides }));
    }
    case "CLEAR_BLOCK_TYPE_STATUS": {
      const entry = template.overrides?.[action.documentType];
      const block = entry?.blocks?.[action.blockId];
      if (!entry || !block || !("status" in block)) return state;
      const { status: _status, _customized: _flag, ...rest } = block;
      const blocks = withKey(entry.blocks ?? {}, action.blockId, isEmpty(rest) ? undefined : rest);
      const nextEntry = withKey(entry, "blocks", isEmpty(blocks) ? undefined : blocks);
      const overrides = withKey(
        template.overrides ?? {},
        action.documentType,
        isEmpty(nextEntry) ? undefined : nextEntry,
      );
      return withDesign(
        state,
        withTemplate(design, { ...template, overrides: overrides as DesignTemplate["overrides"] }),
      );
    }
    default:
      return state;
  }
}
