import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { useConfirmMoveToBin } from "../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { costCentersQuery, useDeleteCostCenter, type CostCenter } from "./api/budgeting";
import { CostCenterModal } from "./CostCenterModal";

/** The cost centres, each with its parent. */
export function CostCentersPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirmMoveToBin = useConfirmMoveToBin();
  const centers = useQuery(costCentersQuery());
  const remove = useDeleteCostCenter();
  const [editing, setEditing] = useState<{ center: CostCenter | null } | null>(null);
  const all = centers.data ?? [];

  const parentText = (id: string | null) => {
    if (id === null) return "—";
    const parent = all.find((center) => center.id === id);
    return parent?.name || parent?.code || id;
  };

  const askDelete = async (center: CostCenter) => {
    if (!(await confirmMoveToBin(t("label.delete_cost_center", "Delete cost center"), center.name))) return;
    remove.mutate(center.id, {
      onSuccess: () => flash.success("cost_center_delete_success", "Cost center deleted."),
      onError: (error) =>
        flash.toast.error(
          error.message || t("message.could_not_delete_cost_center", "Could not delete cost center."),
        ),
    });
  };

  return (
    <div className="container-fluid py-3">
      <PageHeader
        actions={
          <Button onClick={() => setEditing({ center: null })}>
            {`+ ${t("label.new_cost_center", "New cost center")}`}
          </Button>
        }
      />
      {centers.isLoading && <p className="text-muted">{t("label.loading", "Loading…")}</p>}
      {centers.isError && (
        <div className="alert alert-danger" role="alert">
          {centers.error.message}
        </div>
      )}
      {centers.isSuccess && (
        <div className="table-responsive">
          <table
            className="table table-hover align-middle"
            aria-label={t("label.cost_centers", "Cost centers")}
          >
            <thead>
              <tr>
                <th>{t("label.code", "Code")}</th>
                <th>{t("label.name", "Name")}</th>
                <th>{t("label.type", "Type")}</th>
                <th>{t("label.parent", "Parent")}</th>
                <th>{t("label.status", "Status")}</th>
                <th className="text-end">{t("label.actions", "Actions")}</th>
              </tr>
            </thead>
            <tbody>
              {all.length === 0 && (
                <tr>
                  <td colSpan={6} className="text-muted">
                    {t("label.no_cost_centers_yet", "No cost centers yet.")}
                  </td>
                </tr>
              )}
              {all.map((center) => (
                <tr key={center.id}>
                  <td>{center.code || "—"}</td>
                  <td>{center.name || "—"}</td>
                  <td>{center.type ?? "—"}</td>
                  <td>{parentText(center.parentCostCenterId)}</td>
                  <td>
                    {center.isActive ? (
                      <Badge tone="success">{t("label.active", "Active")}</Badge>
                    ) : (
                      <Badge tone="neutral">{t("label.inactive", "Inactive")}</Badge>
                    )}
                  </td>
                  <td className="text-end text-nowrap">
                    <Button size="sm" variant="soft" onClick={() => setEditing({ center })}>
                      {t("label.edit", "Edit")}
                    </Button>{" "}
                    <Button
                      size="sm"
                      variant="ghost"
                      className="text-danger"
                      onClick={() => void askDelete(center)}
                    >
                      {t("label.delete", "Delete")}
                    </Button>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
      {editing && <CostCenterModal center={editing.center} centers={all} onClose={() => setEditing(null)} />}
    </div>
  );
}
