import { useCallback, useState } from "react";
import { informationFieldCatalog } from "../../canvas/documentCatalogs";
import { designLabelName, designLabelValue } from "../../canvas/documentTableLayout";
import { ExceptionChip } from "../perType/ExceptionChip";
import { useDesignerDispatch, useDesignerSelector, useLabel } from "../panelHooks";
import { FlexListEditor } from "./FlexListEditor";
import { PanelClose } from "./PanelHeader";
import { IconAction, SettingRow, type RowDrag } from "./SettingRow";
import { openSettingsPage, settingsPages } from "./settingsLinks";
import {
  detailFieldRows,
  fieldOrderAfterMove,
  flexColumnOf,
  flexKind,
  flexKindPatch,
  flexLabelPatch,
  settingCaption,
} from "./settingsModel";
import { usePrompt } from "./usePrompt";

const fieldLinks: Record<string, string> = {
  showDocumentNumber: settingsPages.sequenceNumbers,
  showLedgerAccountProfit: settingsPages.ledgerAccounts,
};

type RowProps = { flag: string; drag: RowDrag; ask: ReturnType<typeof usePrompt>["ask"] };

function usePlainCaption() {
  const labels = useDesignerSelector((state) => state.labels);
  const design = useDesignerSelector((state) => state.document_design);
  return (flag: string) => {
    const entry = informationFieldCatalog[flag];
    return (entry && designLabelName(entry.labelKey, design)) ?? settingCaption(flag, labels);
  };
}

/** One information field of the detail block: its switch, caption, chips and actions. */
export function DetailFieldRow({ flag, drag, ask }: RowProps) {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const labels = useDesignerSelector((state) => state.labels);
  const design = useDesignerSelector((state) => state.document_design);
  const plainCaption = usePlainCaption();
  const [listEditor, setListEditor] = useState(false);
  const entry = informationFieldCatalog[flag];
  if (!entry) return null;
  const key = entry.labelKey;
  const column = flexColumnOf(flag);
  const renameAction = (current: string, onAnswer: (name: string) => void) => (
    <IconAction
      icon="bi-pencil"
      title={label("rename", "Rename")}
      onClick={() =>
        ask({ title: settingCaption(flag, labels), caption: plainCaption(flag), initial: current, onAnswer })
      }
    />
  );

  if (column) {
    const setting = design.flexFields[column];
    const kind = flexKind(column, setting);
    const caption = setting?.label || plainCaption(flag);
    const patch = (value: Record<string, unknown>) =>
      dispatch({ type: "UPDATE_FLEX_FIELD", column, patch: value });
    return (
      <>
        <SettingRow
          checked={setting?.show === true}
          onToggle={(on) => patch({ show: on })}
          caption={caption}
          drag={drag}
          actions={
            <>
              <ExceptionChip bag="flexFields" keyName={column} />
              <IconAction
                icon={kind === "select" ? "bi-list-ul" : "bi-fonts"}
                title={
                  kind === "select"
                    ? label("flex_kind_select", "Dropdown — click to make it a text field")
                    : label("flex_kind_text", "Text field — click to make it a dropdown")
                }
                onClick={() => {
                  patch(flexKindPatch(column, setting));
                  if (kind === "text") setListEditor(true);
                }}
              />
              {kind === "select" ? (
                <IconAction
                  icon="bi-gear"
                  title={label("options_list", "Options list")}
                  onClick={() => setListEditor(true)}
                />
              ) : (
                <IconAction
                  icon="bi-pencil-square"
                  title={label("field_value_default", "Default value")}
                  onClick={() =>
                    ask({
                      title: settingCaption(flag, labels),
                      caption: `${label("field_value_default", "Default value")} (${caption})`,
                      initial: typeof setting?.defaultValue === "string" ? setting.defaultValue : "",
                      onAnswer: (value) => patch({ defaultValue: value }),
                    })
                  }
                />
              )}
              {renameAction(setting?.label ?? "", (name) => patch(flexLabelPatch(name)))}
            </>
          }
        />
        {listEditor && (
          <FlexListEditor
            column={column}
            title={caption}
            initialLabel={setting?.label ?? ""}
            initialCode={setting?.selectDomain ?? ""}
            onClose={() => setListEditor(false)}
          />
        )}
      </>
    );
  }

  const link = fieldLinks[flag];
  return (
    <SettingRow
      checked={design.documentSettings[flag] === true}
      onToggle={(on) => dispatch({ type: "UPDATE_INFORMATION_SWITCH", documentSettings: { [flag]: on } })}
      caption={plainCaption(flag)}
      drag={drag}
      actions={
        <>
          <ExceptionChip bag="documentSettings" keyName={flag} />
          <ExceptionChip bag="documentSettingLabels" keyName={key} />
          {link && (
            <IconAction
              icon="bi-box-arrow-up-right"
              title={label("settings", "Settings")}
              onClick={() => openSettingsPage(link)}
            />
          )}
          {entry.hasDefaultValue && (
            <IconAction
              icon="bi-pencil-square"
              title={label("field_value_default", "Default value")}
              onClick={() =>
                ask({
                  title: settingCaption(flag, labels),
                  caption: `${label("field_value_default", "Default value")} (${plainCaption(flag)})`,
                  initial: designLabelValue(key, design) ?? "",
                  onAnswer: (value) =>
                    dispatch({
                      type: "UPDATE_LABELS_LABEL_VALUE",
                      field: key,
                      value,
                      show_value: value !== "",
                    }),
                })
              }
            />
          )}
          {renameAction(designLabelName(key, design) ?? "", (name) =>
            dispatch({ type: "UPDATE_LABELS_LABEL", field: key, name: name === "" ? null : name }),
          )}
        </>
      }
    />
  );
}

/** The detail block's settings: the document title and its information fields. */
export function DetailFieldsPanel() {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const design = useDesignerSelector((state) => state.document_design);
  const { ask, dialog } = usePrompt();
  const template = design.design.template;
  const rows = detailFieldRows(template);
  const stored = template.informationFieldsOrder;
  const onMove = useCallback(
    (from: number, to: number) =>
      dispatch({
        type: "UPDATE_DOCUMENT_DESIGN_TEMPLATE_FIELD",
        template: {
          informationFieldsOrder: fieldOrderAfterMove(rows, from, to, Array.isArray(stored) ? stored : []),
        },
      }),
    [dispatch, rows, stored],
  );
  return (
    <div>
      <PanelClose />
      <div className="mb-2">
        <label htmlFor="doc-editor-document-title" className="form-label small mb-1">
          {label("document_name", "Document title")}
        </label>
        <input
          id="doc-editor-document-title"
          className="form-control form-control-sm"
          value={designLabelName("document_name", design) ?? ""}
          placeholder={label("document_name", "Document title")}
          onChange={(event) =>
            dispatch({
              type: "UPDATE_LABELS_LABEL",
              field: "document_name",
              name: event.target.value || null,
            })
          }
        />
      </div>
      {rows.map((flag, index) => (
        <DetailFieldRow key={flag} flag={flag} ask={ask} drag={{ type: "INFO", index, onMove }} />
      ))}
      {dialog}
    </div>
  );
}
