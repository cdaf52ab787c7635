import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useDeleteWorkCenter, workCentersQuery, type WorkCenter } from "../api/manufacturing";
import { WorkCenterModal } from "./WorkCenterModal";

/** The work centers at /manufacturing/work-centers. */
export function WorkCentersPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const list = useQuery(workCentersQuery());
  const remove = useDeleteWorkCenter();
  const [editing, setEditing] = useState<WorkCenter | "new" | null>(null);

  if (list.isPending)
    return <p className="container-fluid py-3 text-muted">{t("label.loading", "Loading…")}</p>;
  if (list.isError)
    return (
      <div className="container-fluid py-3">
        <Alert tone="error">{list.error.message}</Alert>
      </div>
    );

  const deleteOne = async (workCenter: WorkCenter) => {
    const confirmed = await confirm({
      title: t("label.delete_work_center_confirm", "Delete this work center?"),
      tone: "danger",
      confirmLabel: t("label.delete", "Delete"),
    });
    if (!confirmed) return;
    remove.mutate(workCenter.id, {
      onSuccess: () => flash.success("work_center_delete_success", "Work center deleted."),
      onError: (error) => flash.toast.error(error.message),
    });
  };

  return (
    <div className="container-fluid py-3">
      <div className="d-flex align-items-center mb-3">
        <h1 className="h4 mb-0 me-auto">{t("label.work_centers", "Work centers")}</h1>
        <button type="button" className="btn btn-sm btn-primary" onClick={() => setEditing("new")}>
          {t("label.new_work_center_button", "+ New work center")}
        </button>
      </div>
      <table className="table align-middle">
        <thead>
          <tr>
            <th>{t("label.name", "Name")}</th>
            <th className="text-end">{t("label.cost_per_hour", "Cost / hour")}</th>
            <th className="text-end">{t("label.overhead_pct", "Overhead %")}</th>
            <th>{t("label.status", "Status")}</th>
            <th>{t("label.actions", "Actions")}</th>
          </tr>
        </thead>
        <tbody>
          {list.data.length === 0 ? (
            <tr>
              <td colSpan={5} className="text-muted">
                {t("label.no_work_centers_yet", "No work centers yet.")}
              </td>
            </tr>
          ) : null}
          {list.data.map((center) => (
            <tr key={String(center.id)}>
              <td>
                <button
                  type="button"
                  className="btn btn-link p-0 text-start"
                  onClick={() => setEditing(center)}
                >
                  {center.name || "—"}
                </button>
              </td>
              <td className="text-end">{formatNumber(center.costPerHour)}</td>
              <td className="text-end">{formatNumber(center.overheadPct)}</td>
              <td>
                {center.isActive ? (
                  <Badge tone="success">{t("label.active", "Active")}</Badge>
                ) : (
                  <Badge>{t("label.inactive", "Inactive")}</Badge>
                )}
              </td>
              <td>
                <RowActionsMenu
                  actions={[
                    {
                      key: "edit",
                      label: t("label.edit", "Edit"),
                      icon: "fa-pen",
                      inline: true,
                      onClick: () => setEditing(center),
                    },
                    {
                      key: "delete",
                      label: t("label.delete", "Delete"),
                      icon: "fa-trash",
                      danger: true,
                      onClick: () => void deleteOne(center),
                    },
                  ]}
                />
              </td>
            </tr>
          ))}
        </tbody>
      </table>
      {editing !== null ? (
        <WorkCenterModal workCenter={editing === "new" ? null : editing} onClose={() => setEditing(null)} />
      ) : null}
    </div>
  );
}
