import { useState } from "react";
import { SelectboxItemsEditor } from "../../../shared/documents/selectbox/SelectboxItemsEditor";
import { Modal } from "../../../foundation/ui/Modal";
import { useToast } from "../../../foundation/ui/ToastProvider";
import { useDesignerDispatch, useDesignerSelector, useLabel } from "../panelHooks";
import { renameSelectbox } from "./flexLists";
import { flexListPatch } from "./settingsModel";
import { usePrompt } from "./usePrompt";

export type FlexListEditorProps = {
  column: string;
  title: string;
  initialLabel: string;
  initialCode: string;
  onClose: () => void;
};

type ListChoice = { selectboxCode: string; selectboxName: string };

const noLists: ListChoice[] = [];

/** A flexible field as a drop-down: its label, its option list and the list's items. */
export function FlexListEditor({ column, title, initialLabel, initialCode, onClose }: FlexListEditorProps) {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const toast = useToast();
  const lists = useDesignerSelector((state) => state.companySelectBoxCodeChoicesChoices) ?? noLists;
  const language = useDesignerSelector((state) => state.document_design.language ?? null);
  const [fieldLabel, setFieldLabel] = useState(initialLabel);
  const [code, setCode] = useState(initialCode);
  const { ask, dialog } = usePrompt();
  const setLists = (value: ListChoice[]) =>
    dispatch({ type: "UPDATE_STATE", fieldName: "companySelectBoxCodeChoicesChoices", value });
  const choices =
    code && !lists.some((list) => list.selectboxCode === code)
      ? [...lists, { selectboxCode: code, selectboxName: code }]
      : lists;
  const current = choices.find((list) => list.selectboxCode === code);

  const newList = () =>
    ask({
      title: label("new_list", "New list"),
      caption: label("name", "Name"),
      initial: "",
      onAnswer: (name) => {
        const trimmed = name.trim();
        if (trimmed === "") return;
        setCode(trimmed);
        if (!lists.some((list) => list.selectboxCode === trimmed))
          setLists([...lists, { selectboxCode: trimmed, selectboxName: trimmed }]);
      },
    });
  const rename = () =>
    ask({
      title: label("rename_list", "Rename list"),
      caption: label("name", "Name"),
      initial: current?.selectboxName || code,
      onAnswer: async (name) => {
        const trimmed = name.trim();
        if (trimmed === "" || trimmed === (current?.selectboxName || code)) return;
        const problem = await renameSelectbox(code, trimmed);
        if (problem !== null) {
          toast.error(problem);
          return;
        }
        setLists(
          choices.map((list) => (list.selectboxCode === code ? { ...list, selectboxName: trimmed } : list)),
        );
      },
    });

  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={title}
      footer={
        <>
          <button type="button" className="btn btn-secondary" onClick={onClose}>
            {label("cancel", "Cancel")}
          </button>
          <button
            type="button"
            className="btn btn-primary"
            onClick={() => {
              dispatch({ type: "UPDATE_FLEX_FIELD", column, patch: flexListPatch(code, fieldLabel) });
              onClose();
            }}
          >
            {label("save", "Save")}
          </button>
        </>
      }
    >
      <div className="row g-2 mb-3">
        <div className="col-md-6">
          <label htmlFor="flex-select-label" className="form-label small">
            {label("field_label", "Field label")}
          </label>
          <input
            id="flex-select-label"
            className="form-control form-control-sm"
            value={fieldLabel}
            placeholder={title}
            onChange={(event) => setFieldLabel(event.target.value)}
          />
        </div>
        <div className="col-md-6">
          <label htmlFor="flex-select-list" className="form-label small">
            {label("options_list", "Options list")}
          </label>
          <select
            id="flex-select-list"
            className="form-select form-select-sm"
            value={code}
            onChange={(event) => setCode(event.target.value)}
          >
            <option value="">{label("choose_one", "Choose one")}</option>
            {choices.map((list) => (
              <option key={list.selectboxCode} value={list.selectboxCode}>
                {list.selectboxName || list.selectboxCode}
              </option>
            ))}
          </select>
        </div>
      </div>
      <div className="d-flex gap-2 mb-3">
        {code !== "" && (
          <button type="button" className="btn btn-outline-secondary btn-sm" onClick={rename}>
            {label("rename", "Rename")}
          </button>
        )}
        <button type="button" className="btn btn-outline-secondary btn-sm" onClick={newList}>
          {label("new_list", "New list")}
        </button>
      </div>
      {code !== "" ? (
        <SelectboxItemsEditor code={code} defaultLanguage={language} />
      ) : (
        <p className="text-muted small">
          {label("choose_options_list", "Choose a list, or start a new one, to manage its options.")}
        </p>
      )}
      {dialog}
    </Modal>
  );
}
