import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordDialog } from "../../foundation/scaffold/RecordDialog";
import { FormField } from "../../foundation/ui/FormField";
import { AmountInput, Input } from "../../foundation/ui/Input";
import { Select } from "../../foundation/ui/Select";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useSaveRouting, workCentersQuery, type Routing } from "../api/manufacturing";
import { moveOperation, operationsBody, type OperationRow } from "./manufacturingModel";

export type RoutingModalProps = { routing: Routing | null; onClose: () => void };

/** Creates a routing, or edits the one given: its name and its ordered operations. */
export function RoutingModal({ routing, onClose }: RoutingModalProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveRouting(routing === null ? undefined : String(routing.id));
  const centers = useQuery(workCentersQuery()).data ?? [];
  const centerOptions = centers.map((center) => ({ value: String(center.id), label: center.name }));
  const [name, setName] = useState(routing?.name ?? "");
  const [nextKey, setNextKey] = useState((routing?.operations.length ?? 0) + 1);
  const [rows, setRows] = useState<OperationRow[]>(
    (routing?.operations ?? []).map((operation, index) => ({
      key: index + 1,
      name: operation.name,
      workCenterId: operation.workCenterId === null ? null : String(operation.workCenterId),
      standardHours: String(operation.standardHours),
    })),
  );
  const change = (row: OperationRow, fields: Partial<OperationRow>) =>
    setRows(rows.map((entry) => (entry === row ? { ...entry, ...fields } : entry)));
  const submit = () =>
    save.mutate(
      { name: name.trim(), operations: operationsBody(rows) },
      {
        onSuccess: () => {
          flash.success("routing_save_success", "Routing saved.");
          onClose();
        },
      },
    );
  return (
    <RecordDialog
      size="lg"
      title={
        routing === null ? t("label.new_routing", "New routing") : t("label.edit_routing", "Edit routing")
      }
      onClose={onClose}
      onSave={submit}
      saving={save.isPending}
      saveDisabled={name.trim() === ""}
      error={save.error}
    >
      <FormField label={t("label.name", "Name")} htmlFor="routing-name">
        <Input id="routing-name" value={name} onChange={(event) => setName(event.target.value)} />
      </FormField>
      <div className="d-flex align-items-center mb-2">
        <span className="form-label mb-0 me-auto">{t("label.operations", "Operations")}</span>
        <button
          type="button"
          className="btn btn-sm btn-outline-primary"
          onClick={() => {
            setRows([...rows, { key: nextKey, name: "", workCenterId: null, standardHours: "0" }]);
            setNextKey(nextKey + 1);
          }}
        >
          {"+ "}
          {t("label.add_operation", "Add operation")}
        </button>
      </div>
      <table className="table table-sm align-middle">
        <thead>
          <tr>
            <th>{t("label.operation", "Operation")}</th>
            <th style={{ width: "14rem" }}>{t("label.work_center", "Work center")}</th>
            <th style={{ width: "8rem" }}>{t("label.std_hours_batch", "Std hours / batch")}</th>
            <th />
          </tr>
        </thead>
        <tbody>
          {rows.length === 0 ? (
            <tr>
              <td colSpan={4} className="text-muted">
                {t("label.no_operations_yet", "No operations yet.")}
              </td>
            </tr>
          ) : null}
          {rows.map((row, index) => (
            <tr key={row.key}>
              <td>
                <Input
                  size="sm"
                  aria-label={`${t("label.operation", "Operation")} ${String(index + 1)}`}
                  value={row.name}
                  onChange={(event) => change(row, { name: event.target.value })}
                />
              </td>
              <td>
                <Select
                  size="sm"
                  options={centerOptions}
                  placeholder={t("label.none", "None")}
                  menuPortal
                  value={centerOptions.find((option) => option.value === row.workCenterId) ?? null}
                  onChange={(option) => change(row, { workCenterId: option?.value ?? null })}
                />
              </td>
              <td>
                <AmountInput
                  size="sm"
                  aria-label={`${t("label.std_hours_batch", "Std hours / batch")} ${String(index + 1)}`}
                  value={row.standardHours}
                  onChange={(event) => change(row, { standardHours: event.target.value })}
                />
              </td>
              <td className="text-nowrap">
                <button
                  type="button"
                  className="btn btn-sm btn-link"
                  aria-label={t("label.move_up", "Move up")}
                  title={t("label.move_up", "Move up")}
                  disabled={index === 0}
                  onClick={() => setRows(moveOperation(rows, index, -1))}
                >
                  ↑
                </button>
                <button
                  type="button"
                  className="btn btn-sm btn-link"
                  aria-label={t("label.move_down", "Move down")}
                  title={t("label.move_down", "Move down")}
                  disabled={index === rows.length - 1}
                  onClick={() => setRows(moveOperation(rows, index, 1))}
                >
                  ↓
                </button>
                <button
                  type="button"
                  className="btn btn-sm btn-link text-danger"
                  onClick={() => setRows(rows.filter((entry) => entry !== row))}
                >
                  {t("label.remove", "Remove")}
                </button>
              </td>
            </tr>
          ))}
        </tbody>
      </table>
      <p className="form-text">
        {t(
          "label.routing_hours_note",
          "Standard hours are per BOM output batch — releasing a work order scales them to the ordered quantity.",
        )}
      </p>
    </RecordDialog>
  );
}
