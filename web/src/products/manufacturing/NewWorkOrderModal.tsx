import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { FormField } from "../../foundation/ui/FormField";
import { AmountInput } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { Select } from "../../foundation/ui/Select";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { bomsQuery } from "../api/manufacturing";
import { useCreateWorkOrder } from "../api/workOrders";
import { WarehouseSelect } from "../inventory/WarehouseSelect";
import { LedgerAccountSelect } from "./LedgerAccountSelect";
import { numberOrZero } from "./manufacturingModel";

export type NewWorkOrderModalProps = { onClose: () => void };

/** A planned work order for one BOM in one warehouse. */
export function NewWorkOrderModal({ onClose }: NewWorkOrderModalProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const boms = useQuery(bomsQuery()).data ?? [];
  const create = useCreateWorkOrder();
  const [bomId, setBomId] = useState<string | null>(null);
  const [quantity, setQuantity] = useState("");
  const [warehouseId, setWarehouseId] = useState("");
  const [wipAccount, setWipAccount] = useState<string | null>(null);
  const [varianceAccount, setVarianceAccount] = useState<string | null>(null);
  const bomOptions = boms.map((bom) => ({
    value: String(bom.id),
    label: `${bom.productName || String(bom.productId ?? "")} v${String(bom.version)}`,
  }));
  const chosen = boms.find((bom) => String(bom.id) === bomId);
  const submit = () => {
    if (chosen === undefined) return;
    create.mutate(
      {
        bomId: chosen.id,
        productId: chosen.productId,
        plannedQuantity: numberOrZero(quantity),
        warehouseId: warehouseId === "" ? null : warehouseId,
        wipLedgerAccountId: wipAccount,
        varianceLedgerAccountId: varianceAccount,
      },
      {
        onSuccess: () => {
          flash.success("work_order_success_create", "Work order created.");
          onClose();
        },
      },
    );
  };
  return (
    <Modal
      show
      onHide={onClose}
      title={t("label.new_work_order", "New work order")}
      footer={
        <>
          <button type="button" className="btn btn-secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </button>
          <button
            type="button"
            className="btn btn-primary"
            disabled={chosen === undefined || quantity.trim() === "" || create.isPending}
            onClick={submit}
          >
            {t("label.create", "Create")}
          </button>
        </>
      }
    >
      {create.isError ? <Alert tone="error">{create.error.message}</Alert> : null}
      <FormField label={t("label.bom", "BOM")} htmlFor="work-order-bom">
        <Select
          inputId="work-order-bom"
          options={bomOptions}
          placeholder={t("label.select_placeholder", "Select…")}
          menuPortal
          value={bomOptions.find((option) => option.value === bomId) ?? null}
          onChange={(option) => setBomId(option?.value ?? null)}
        />
      </FormField>
      <FormField label={t("label.planned_quantity", "Planned quantity")} htmlFor="work-order-quantity">
        <AmountInput
          id="work-order-quantity"
          value={quantity}
          onChange={(event) => setQuantity(event.target.value)}
        />
      </FormField>
      <WarehouseSelect
        id="work-order-warehouse"
        label={t("label.warehouse", "Warehouse")}
        help={t(
          "label.work_order_warehouse_help",
          "Where components are issued from and finished goods received.",
        )}
        placeholder={t("label.default_none", "Default / none")}
        value={warehouseId}
        onChange={setWarehouseId}
      />
      <LedgerAccountSelect
        id="work-order-wip-account"
        label={t("label.wip_account", "WIP account")}
        help={t("label.wip_account_help", "Optional — work-in-progress GL account. Postings skip if unset.")}
        value={wipAccount}
        onChange={setWipAccount}
      />
      <LedgerAccountSelect
        id="work-order-variance-account"
        label={t("label.production_variance_account", "Production variance account")}
        help={t(
          "label.production_variance_help",
          "Optional — where the close step settles cost that accumulated after completion.",
        )}
        value={varianceAccount}
        onChange={setVarianceAccount}
      />
    </Modal>
  );
}
