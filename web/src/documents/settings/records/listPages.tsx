import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { humanizeKey } from "../../../foundation/format/humanizeKey";
import { Badge } from "../../../foundation/ui/Badge";
import {
  sequenceNumbersCollection,
  unitsCollection,
  workflowStatusesCollection,
  type SettingsList,
} from "../../api/documentSettings";
import { statusFilterTypes } from "../model/recordForms";
import type { TermRecord } from "../model/termForms";
import { RecordsListPage } from "./RecordsListPage";

const dash = (value: unknown) =>
  value === null || value === undefined || value === "" ? "—" : String(value as string | number);

const systemBadge = (record: TermRecord) => (record.isSystem ? <Badge>system</Badge> : null);
const defaultBadge = (record: TermRecord) =>
  record.isDefault ? <Badge tone="success">default</Badge> : null;

export function SequenceNumbersPage() {
  const { t } = useTranslation();
  return (
    <RecordsListPage
      collection={sequenceNumbersCollection}
      listPath="/settings/sequence-numbers"
      nameField="name"
      newLabel="+ New sequence"
      columns={() => [
        {
          key: "type",
          label: t("label.type", "Type"),
          render: (row) => humanizeKey(String(row.sequenceType ?? "")),
        },
        {
          key: "format",
          label: t("label.format", "Format"),
          render: (row) => (
            <small className="font-monospace text-body-secondary">{dash(row.sequenceFormat)}</small>
          ),
        },
        {
          key: "preview",
          label: t("label.preview", "Preview"),
          render: (row) => <span className="font-monospace">{dash(row.preview)}</span>,
        },
        {
          key: "current",
          label: t("label.current", "Current"),
          className: "text-end",
          render: (row) => dash(row.numberCurrent),
        },
        { key: "reset", label: t("label.reset", "Reset"), render: (row) => dash(row.resetPeriod) },
      ]}
      flags={(row) => (
        <>
          {defaultBadge(row)}
          {systemBadge(row)}
        </>
      )}
      emptyText={["label.no_sequences_found", "No sequences found."]}
      emptyInTable
      deleteTexts={{
        title: ["label.delete_sequence_number", "Delete sequence number"],
        flash: ["sequence_delete_success", "Sequence deleted."],
        fallback: "Could not delete the sequence.",
      }}
    />
  );
}

export function UnitsPage() {
  const { t } = useTranslation();
  return (
    <RecordsListPage
      collection={unitsCollection}
      listPath="/settings/units"
      nameField="name"
      newLabel="+ New unit"
      columns={() => [
        { key: "symbol", label: t("label.symbol", "Symbol"), render: (row) => dash(row.symbol) },
        {
          key: "quantity",
          label: t("label.quantity", "Quantity"),
          className: "text-end",
          render: (row) => dash(row.quantity),
        },
        {
          key: "decimals",
          label: t("label.decimals", "Decimals"),
          className: "text-end",
          render: (row) => dash(row.numberOfDecimals),
        },
      ]}
      flags={(row) => (
        <>
          {defaultBadge(row)}
          {row.isColli ? <Badge tone="primary">{`colli ${dash(row.colliItems)}`}</Badge> : null}
          {row.isShown === false ? <Badge>hidden</Badge> : null}
          {systemBadge(row)}
        </>
      )}
      emptyText={["label.no_units_found", "No units found."]}
      emptyInTable
      deleteTexts={{
        title: ["label.delete_unit", "Delete unit"],
        flash: ["units_delete_success", "Unit deleted."],
        fallback: "Could not delete the unit.",
      }}
    />
  );
}

function statusTypeLabel(list: SettingsList, type: string): string {
  return list.typeLabels?.[type] ?? type;
}

export function WorkflowStatusesPage() {
  const { t } = useTranslation();
  const [chosenType, setChosenType] = useState("");
  const filterButton = (type: string, label: string) => (
    <button
      key={type || "all"}
      type="button"
      className={`btn btn-sm ${chosenType === type ? "btn-secondary" : "btn-outline-secondary"}`}
      onClick={() => setChosenType(type)}
    >
      {label}
    </button>
  );
  const filter = (list: SettingsList, newLink: ReactNode) => {
    const rows = list.rows as TermRecord[];
    return {
      rows: chosenType === "" ? rows : rows.filter((row) => row.type === chosenType),
      bar: (
        <div className="d-flex flex-wrap align-items-center gap-2 mb-3">
          <div className="btn-group" role="group" aria-label={t("label.type", "Type")}>
            {filterButton("", t("label.all", "All"))}
            {statusFilterTypes(rows).map((type) => filterButton(type, statusTypeLabel(list, type)))}
          </div>
          <div className="ms-auto">{newLink}</div>
        </div>
      ),
    };
  };
  return (
    <RecordsListPage
      collection={workflowStatusesCollection}
      listPath="/settings/workflow-statuses"
      nameField="status"
      newLabel="+ New status"
      columns={(list) => [
        {
          key: "type",
          label: t("label.type", "Type"),
          render: (row) => statusTypeLabel(list, String(row.type ?? "")),
        },
      ]}
      flags={(row) => (
        <>
          {defaultBadge(row)}
          {row.isDisabled ? <Badge tone="warning">disabled</Badge> : null}
          {systemBadge(row)}
        </>
      )}
      emptyText={["label.no_workflow_statuses_found", "No workflow statuses found."]}
      emptyInTable={false}
      deleteTexts={{
        title: ["label.delete_workflow_status", "Delete workflow status"],
        flash: ["workflow_status_delete_success", "Status deleted."],
        fallback: "Could not delete the status.",
      }}
      filter={filter}
    />
  );
}
