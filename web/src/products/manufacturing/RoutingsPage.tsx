import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { routingsQuery, useDeleteRouting, type Routing } from "../api/manufacturing";
import { operationsSummary } from "./manufacturingModel";
import { RoutingModal } from "./RoutingModal";

/** The routings at /manufacturing/routings. */
export function RoutingsPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const list = useQuery(routingsQuery());
  const remove = useDeleteRouting();
  const [editing, setEditing] = useState<Routing | "new" | null>(null);

  if (list.isPending)
    return <p className="container-fluid py-3 text-muted">{t("label.loading", "Loading…")}</p>;
  if (list.isError)
    return (
      <div className="container-fluid py-3">
        <Alert tone="error">{list.error.message}</Alert>
      </div>
    );

  const deleteOne = async (routing: Routing) => {
    const confirmed = await confirm({
      title: t("label.delete_routing_confirm", "Delete this routing?"),
      tone: "danger",
      confirmLabel: t("label.delete", "Delete"),
    });
    if (!confirmed) return;
    remove.mutate(routing.id, {
      onSuccess: () => flash.success("routing_delete_success", "Routing deleted."),
      onError: (error) => flash.toast.error(error.message),
    });
  };

  return (
    <div className="container-fluid py-3">
      <div className="d-flex align-items-center mb-3">
        <h1 className="h4 mb-0 me-auto">{t("label.routings", "Routings")}</h1>
        <button type="button" className="btn btn-sm btn-primary" onClick={() => setEditing("new")}>
          {t("label.new_routing_button", "+ New routing")}
        </button>
      </div>
      <table className="table align-middle">
        <thead>
          <tr>
            <th>{t("label.name", "Name")}</th>
            <th>{t("label.operations", "Operations")}</th>
            <th>{t("label.actions", "Actions")}</th>
          </tr>
        </thead>
        <tbody>
          {list.data.length === 0 ? (
            <tr>
              <td colSpan={3} className="text-muted">
                {t(
                  "label.no_routings_yet",
                  "No routings yet. A routing lists the ordered operations a work order performs.",
                )}
              </td>
            </tr>
          ) : null}
          {list.data.map((routing) => (
            <tr key={String(routing.id)}>
              <td>
                <button
                  type="button"
                  className="btn btn-link p-0 text-start"
                  onClick={() => setEditing(routing)}
                >
                  {routing.name || "—"}
                </button>
              </td>
              <td>{operationsSummary(routing.operations)}</td>
              <td>
                <RowActionsMenu
                  actions={[
                    {
                      key: "edit",
                      label: t("label.edit", "Edit"),
                      icon: "fa-pen",
                      inline: true,
                      onClick: () => setEditing(routing),
                    },
                    {
                      key: "delete",
                      label: t("label.delete", "Delete"),
                      icon: "fa-trash",
                      danger: true,
                      onClick: () => void deleteOne(routing),
                    },
                  ]}
                />
              </td>
            </tr>
          ))}
        </tbody>
      </table>
      {editing !== null ? (
        <RoutingModal routing={editing === "new" ? null : editing} onClose={() => setEditing(null)} />
      ) : null}
    </div>
  );
}
