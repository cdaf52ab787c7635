import { useCallback, useId, useState } from "react";
import { tableColumnCatalog } from "../../canvas/documentCatalogs";
import { designLabelName } from "../../canvas/documentTableLayout";
import { ExceptionChip } from "../perType/ExceptionChip";
import { useDesignerDispatch, useDesignerSelector, useLabel, usePanelVisible } from "../panelHooks";
import { PanelClose } from "./PanelHeader";
import { IconAction, SettingRow } from "./SettingRow";
import { openSettingsPage, settingsPages } from "./settingsLinks";
import {
  columnShown,
  moveItem,
  settingCaption,
  tableColumnRows,
  totalsFlagBag,
  totalsRows,
} from "./settingsModel";
import { usePrompt } from "./usePrompt";

const columnLinks: Record<string, string> = {
  unitId: settingsPages.units,
  taxCodeId: settingsPages.taxCodes,
};

function ColumnsTab() {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const labels = useDesignerSelector((state) => state.labels);
  const full = usePanelVisible("columnsFull");
  const design = useDesignerSelector((state) => state.document_design);
  const { ask, dialog } = usePrompt();
  const rows = tableColumnRows(design.design.template);
  const caption = (field: string) => {
    const column = tableColumnCatalog[field];
    return (
      (column && designLabelName(column.labelKey, design)) ??
      label(column?.standardLabel ?? field, settingCaption(field, labels))
    );
  };
  const onMove = useCallback(
    (from: number, to: number) =>
      dispatch({
        type: "UPDATE_DOCUMENT_DESIGN_TEMPLATE_FIELD",
        template: { columns: moveItem(rows, from, to) },
      }),
    [dispatch, rows],
  );
  const rename = (field: string, labelKey: string) =>
    ask({
      title: settingCaption(field, labels),
      caption: caption(field),
      initial: designLabelName(labelKey, design) ?? "",
      onAnswer: (name) =>
        dispatch({ type: "UPDATE_LABELS_LABEL", field: labelKey, name: name === "" ? null : name }),
    });
  const descriptionCaption =
    designLabelName("line_product_description", design) ??
    label("productDescription", label("description", "Description"));
  return (
    <div>
      {rows.map((field, index) => {
        const column = tableColumnCatalog[field];
        if (!column) return null;
        const flag = column.showFlag;
        const link = columnLinks[field];
        return (
          <div key={field}>
            <SettingRow
              checked={columnShown(design, field)}
              disabled={flag === null}
              onToggle={(on) =>
                flag && dispatch({ type: "UPDATE_COLUMN_SWITCH", documentColumns: { [flag]: on } })
              }
              caption={caption(field)}
              drag={full ? { type: "COLUMN", index, onMove } : null}
              actions={
                <>
                  {flag && <ExceptionChip bag="documentColumns" keyName={flag} />}
                  <ExceptionChip bag="documentColumnLabels" keyName={column.labelKey} />
                  {link && (
                    <IconAction
                      icon="bi-box-arrow-up-right"
                      title={label("settings", "Settings")}
                      onClick={() => openSettingsPage(link)}
                    />
                  )}
                  {full && (
                    <IconAction
                      icon="bi-pencil"
                      title={label("rename", "Rename")}
                      onClick={() => rename(field, column.labelKey)}
                    />
                  )}
                </>
              }
            />
            {field === "productName" && (
              <SettingRow
                nested
                checked={design.documentColumns.showProductDescription !== false}
                onToggle={(on) =>
                  dispatch({ type: "UPDATE_COLUMN_SWITCH", documentColumns: { showProductDescription: on } })
                }
                caption={descriptionCaption}
                actions={<ExceptionChip bag="documentColumns" keyName="showProductDescription" />}
              />
            )}
          </div>
        );
      })}
      {dialog}
    </div>
  );
}

function TotalsTab() {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const labels = useDesignerSelector((state) => state.labels);
  const design = useDesignerSelector((state) => state.document_design);
  const { ask, dialog } = usePrompt();
  return (
    <div>
      {totalsRows(design.design.template).map((row) => {
        const bag = totalsFlagBag(design, row.flag);
        const caption = designLabelName(row.labelKey, design) ?? settingCaption(row.flag, labels);
        return (
          <SettingRow
            key={row.flag}
            checked={design[bag][row.flag] === true}
            onToggle={(on) =>
              bag === "documentSettings"
                ? dispatch({ type: "UPDATE_INFORMATION_SWITCH", documentSettings: { [row.flag]: on } })
                : dispatch({ type: "UPDATE_COLUMN_SWITCH", documentColumns: { [row.flag]: on } })
            }
            caption={caption}
            actions={
              <>
                <ExceptionChip bag={bag} keyName={row.flag} />
                <IconAction
                  icon="bi-pencil"
                  title={label("rename", "Rename")}
                  onClick={() =>
                    ask({
                      title: settingCaption(row.flag, labels),
                      caption,
                      initial: designLabelName(row.labelKey, design) ?? "",
                      onAnswer: (name) =>
                        dispatch({
                          type: "UPDATE_LABELS_LABEL",
                          field: row.labelKey,
                          name: name === "" ? null : name,
                        }),
                    })
                  }
                />
              </>
            }
          />
        );
      })}
      {dialog}
    </div>
  );
}

/** The line table's settings: which columns and totals rows it shows, and what they are called. */
export function TableColumnsPanel() {
  const label = useLabel();
  const [tab, setTab] = useState<"columns" | "total">("columns");
  const prefix = useId();
  return (
    <div>
      <PanelClose />
      <ul className="nav nav-tabs nav-sm mb-2" role="tablist">
        {(
          [
            ["columns", label("columns", "columns")],
            ["total", label("total", "total")],
          ] as const
        ).map(([key, text]) => (
          <li key={key} className="nav-item" role="presentation">
            <button
              type="button"
              role="tab"
              id={`${prefix}-${key}`}
              aria-selected={tab === key}
              className={`nav-link${tab === key ? " active" : ""}`}
              onClick={() => setTab(key)}
            >
              {text}
            </button>
          </li>
        ))}
      </ul>
      <div role="tabpanel" aria-labelledby={`${prefix}-${tab}`}>
        {tab === "columns" ? <ColumnsTab /> : <TotalsTab />}
      </div>
    </div>
  );
}
