// What the note at the top of the right panel says after a single settings change.

import { translate } from "../../../foundation/i18n/i18n";
import type { DesignerStoreState } from "../../store/designerRootReducer";
import { humanizeSettingKey, supportedDocumentTypes, typeExceptions } from "../../store/perTypeSettings";

export type ScopeNote = {
  text: string;
  /** Advanced mode with a shown type: the link narrowing the change to that type. */
  narrowTo: { type: string; label: string } | null;
  /** Advanced mode with exceptions: the types "Change those too?" carries the change to. */
  applyTo: string[];
};

type NoteState = Pick<
  DesignerStoreState,
  "lastEdit" | "document_design" | "documentTypes" | "activeDocumentType" | "mode" | "labels"
>;

function typeLabel(state: NoteState, type: string): string {
  return state.documentTypes?.[type]?.label || type;
}

/** The note for the state's last edit, or null when nothing is to be shown. */
export function scopeNote(state: NoteState): ScopeNote | null {
  const edit = state.lastEdit;
  if (!edit) return null;
  const setting = humanizeSettingKey(edit.key, state.labels);
  const advanced = state.mode === "advanced";
  const shown = state.activeDocumentType;
  if (edit.narrowedTo) {
    return {
      text: translate("label.scope_changed_only_on", "{{setting}} — changed only on {{type}}", {
        setting,
        type: typeLabel(state, edit.narrowedTo),
      }),
      narrowTo: null,
      applyTo: [],
    };
  }
  const types = supportedDocumentTypes(state.document_design.design.template, state.documentTypes);
  const exceptions = typeExceptions(state.document_design, state.documentTypes, types, edit.bag, edit.key);
  if (!shown && exceptions.length === 0) return null;
  const groups = (["default", "choice"] as const)
    .map((source) => {
      const names = exceptions
        .filter((entry) => entry.source === source)
        .map((entry) => typeLabel(state, entry.type));
      if (names.length === 0) return null;
      const word =
        source === "default"
          ? translate("label.scope_their_default", "(their default)")
          : translate("label.scope_your_choice", "(your choice)");
      return `${names.join(", ")} ${word}`;
    })
    .filter((group): group is string => group !== null);
  const text =
    groups.length === 0
      ? translate("label.scope_changed_on_all", "{{setting}} — changed on all documents", { setting })
      : translate(
          "label.scope_changed_on_all_except",
          "{{setting}} — changed on all documents, except {{types}}",
          {
            setting,
            types: groups.join("; "),
          },
        );
  return {
    text,
    narrowTo: advanced && shown ? { type: shown, label: typeLabel(state, shown) } : null,
    applyTo: advanced ? exceptions.map((entry) => entry.type) : [],
  };
}
