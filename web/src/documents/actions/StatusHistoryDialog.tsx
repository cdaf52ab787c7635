import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { Button } from "../../foundation/ui/Button";
import { Modal } from "../../foundation/ui/Modal";
import { QueryView } from "../../foundation/ui/QueryView";
import { localDateTime } from "./statusHistory";
import { statusHistoryQuery, type StatusHistoryEvent, type StatusHistoryKind } from "../api/documentStatus";

export type StatusHistoryDialogProps = {
  documentId: string;
  documentType: string;
  kind: StatusHistoryKind;
  onClose: () => void;
};

const orDash = (value: string | null) => (value === null || value.trim() === "" ? "—" : value);

/** Every change of a document's workflow or shipping status, in the order the service sends. */
export function StatusHistoryDialog({ documentId, documentType, kind, onClose }: StatusHistoryDialogProps) {
  const { t } = useTranslation();
  const history = useQuery(statusHistoryQuery(kind, documentType, documentId));
  const shipping = kind === "shipping";
  type Column = [string, (event: StatusHistoryEvent) => string];
  const status: Column = [t("label.status", "Status"), (event) => orDash(event.status)];
  const shippingColumns: Column[] = [
    [t("label.provider", "Provider"), (event) => orDash(event.provider)],
    [t("label.tracking", "Tracking"), (event) => orDash(event.trackingNumber)],
  ];
  const notes: Column = shipping
    ? [t("label.comments", "Comments"), (event) => orDash(event.comments)]
    : [t("label.remarks", "Remarks"), (event) => orDash(event.remarks)];
  const columns: Column[] = [
    status,
    ...(shipping ? shippingColumns : []),
    notes,
    ["By", (event) => orDash(event.createdByName)],
    [t("label.when", "When"), (event) => localDateTime(event.createdOn)],
  ];

  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={shipping ? "Shipping status history" : "Workflow status history"}
      footer={
        <Button variant="secondary" onClick={onClose}>
          {t("label.close", "Close")}
        </Button>
      }
    >
      <QueryView
        query={history}
        isEmpty={(events) => events.length === 0}
        empty={
          <p className="text-body-secondary mb-0">{t("label.no_history_entries", "No history entries.")}</p>
        }
      >
        {(events) => (
          <table className="table table-sm app-table mb-0">
            <thead>
              <tr>
                {columns.map(([label]) => (
                  <th key={label}>{label}</th>
                ))}
              </tr>
            </thead>
            <tbody>
              {events.map((event, index) => (
                <tr key={index}>
                  {columns.map(([label, cell]) => (
                    <td key={label}>{cell(event)}</td>
                  ))}
                </tr>
              ))}
            </tbody>
          </table>
        )}
      </QueryView>
    </Modal>
  );
}
