import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Badge } from "../../foundation/ui/Badge";
import { QueryView } from "../../foundation/ui/QueryView";
import { useConfirmMoveToBin } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useDeleteWarehouse, warehousesQuery, type Warehouse } from "../api/inventory";
import { WarehouseModal } from "./WarehouseModal";

/** The warehouses at /inventory/warehouses. */
export function WarehousesPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirmMoveToBin = useConfirmMoveToBin();
  const list = useQuery(warehousesQuery());
  const remove = useDeleteWarehouse();
  const [editing, setEditing] = useState<Warehouse | null | "new">(null);

  const deleteOne = async (warehouse: Warehouse) => {
    if (!(await confirmMoveToBin(t("label.delete_warehouse", "Delete warehouse"), warehouse.name))) return;
    remove.mutate(warehouse.id, {
      onSuccess: () => flash.success("warehouse_delete_success", "Warehouse moved to the recycle bin."),
      onError: (error) => flash.toast.error(error.message || "Could not delete the warehouse."),
    });
  };

  return (
    <div className="container-fluid py-3">
      <QueryView query={list}>
        {(warehouses) => (
          <>
            <div className="d-flex align-items-center mb-3">
              <h1 className="h4 mb-0 me-auto">{t("label.warehouses", "Warehouses")}</h1>
              <button type="button" className="btn btn-sm btn-primary" onClick={() => setEditing("new")}>
                {t("label.new_warehouse_button", "+ New warehouse")}
              </button>
            </div>
            <table className="table align-middle">
              <thead>
                <tr>
                  <th>{t("label.code", "Code")}</th>
                  <th>{t("label.name", "Name")}</th>
                  <th>{t("label.locations", "Locations")}</th>
                  <th>{t("label.status", "Status")}</th>
                  <th>{t("label.actions", "Actions")}</th>
                </tr>
              </thead>
              <tbody>
                {warehouses.length === 0 ? (
                  <tr>
                    <td colSpan={5} className="text-muted">
                      {t("label.no_warehouses_yet", "No warehouses yet.")}
                    </td>
                  </tr>
                ) : null}
                {warehouses.map((warehouse) => (
                  <tr key={warehouse.id}>
                    <td>{warehouse.code || "—"}</td>
                    <td>
                      {warehouse.name || "—"}{" "}
                      {warehouse.isDefault ? (
                        <Badge tone="primary">{t("label.default_badge", "Default")}</Badge>
                      ) : null}
                    </td>
                    <td>{warehouse.locations.length}</td>
                    <td>
                      {warehouse.isActive ? (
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
                            onClick: () => setEditing(warehouse),
                          },
                          {
                            key: "delete",
                            label: t("label.delete", "Delete"),
                            icon: "fa-trash",
                            danger: true,
                            hidden: warehouse.isDefault,
                            onClick: () => void deleteOne(warehouse),
                          },
                        ]}
                      />
                    </td>
                  </tr>
                ))}
              </tbody>
            </table>
          </>
        )}
      </QueryView>
      {editing !== null ? (
        <WarehouseModal warehouse={editing === "new" ? null : editing} onClose={() => setEditing(null)} />
      ) : null}
    </div>
  );
}
