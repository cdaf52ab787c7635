import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../../../foundation/ui/Button";
import { FormField } from "../../../foundation/ui/FormField";
import { Input, Textarea } from "../../../foundation/ui/Input";
import { Switch } from "../../../foundation/ui/Switch";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { useSaveStoreOrder, type StoreOrder } from "../api/storeOrders";

const addressKeys = ["Street", "City", "State", "PostalCode", "CountryCode"] as const;
const textKeys = [
  "accountName",
  "email",
  "phone",
  "dateDelivery",
  "note",
  ...addressKeys.map((key) => `billing${key}` as const),
  ...addressKeys.map((key) => `shipping${key}` as const),
] as const;
type TextKey = (typeof textKeys)[number];
type Values = Record<TextKey, string> & { isShippingSameAsBilling: boolean };

function valuesOf(order: StoreOrder): Values {
  return {
    ...(Object.fromEntries(textKeys.map((key) => [key, order[key] ?? ""])) as Record<TextKey, string>),
    isShippingSameAsBilling: order.isShippingSameAsBilling,
  };
}

export type OrderEditFormProps = { storeId: string; order: StoreOrder; onDone: () => void };

/** Corrects an order's customer, delivery and addresses. */
export function OrderEditForm({ storeId, order, onDone }: OrderEditFormProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveStoreOrder(storeId, order.id);
  const [values, setValues] = useState<Values>(() => valuesOf(order));
  const set = (key: TextKey, value: string) => setValues((current) => ({ ...current, [key]: value }));
  const addressLabels: Record<(typeof addressKeys)[number], string> = {
    Street: t("label.street", "Street"),
    City: t("label.city", "City"),
    State: t("label.state", "State"),
    PostalCode: t("label.postal_code", "Postal code"),
    CountryCode: t("label.country", "Country"),
  };
  const field = (key: TextKey, label: string, type = "text", className = "col-md-4") => (
    <FormField key={key} className={className} label={label}>
      <Input type={type} value={values[key]} onChange={(event) => set(key, event.target.value)} />
    </FormField>
  );
  const submit = (event: FormEvent) => {
    event.preventDefault();
    const body = Object.fromEntries(
      Object.entries(values).map(([key, value]) => [
        key,
        typeof value === "string" && value.trim() === "" ? null : value,
      ]),
    );
    save.mutate(body, {
      onSuccess: () => {
        flash.success("order_update_success", "Order updated successfully.");
        onDone();
      },
      onError: (error) =>
        flash.toast.error(
          error.message || t("label.order_update_failed", "Could not update the order. Please try again."),
        ),
    });
  };
  return (
    <form className="card card-body mb-3" onSubmit={submit} noValidate>
      <h2 className="h6">{t("label.edit_order", "Edit order")}</h2>
      <div className="row g-3">
        {field("accountName", t("label.account_name", "Account name"))}
        {field("email", t("label.email", "Email"), "email")}
        {field("phone", t("label.phone", "Phone"))}
        {field("dateDelivery", t("label.delivery_date", "Delivery date:"), "date")}
        <FormField className="col-md-8" label={t("label.note", "Note")}>
          <Textarea rows={2} value={values.note} onChange={(event) => set("note", event.target.value)} />
        </FormField>
      </div>
      <h3 className="h6 mt-2">{t("label.billing_address", "Billing address")}</h3>
      <div className="row g-3">{addressKeys.map((key) => field(`billing${key}`, addressLabels[key]))}</div>
      <Switch
        label={t("label.same_as_billing", "Same as billing")}
        checked={values.isShippingSameAsBilling}
        onChange={(event) =>
          setValues((current) => ({ ...current, isShippingSameAsBilling: event.target.checked }))
        }
      />
      {!values.isShippingSameAsBilling ? (
        <>
          <h3 className="h6 mt-2">{t("label.shipping_address", "Shipping address")}</h3>
          <div className="row g-3">
            {addressKeys.map((key) => field(`shipping${key}`, addressLabels[key]))}
          </div>
        </>
      ) : null}
      <div className="d-flex gap-2 mt-3">
        <Button type="submit" variant="primary" disabled={save.isPending}>
          {save.isPending ? t("label.saving", "Saving…") : t("label.save_changes", "Save changes")}
        </Button>
        <Button variant="secondary" onClick={onDone}>
          {t("label.cancel", "Cancel")}
        </Button>
      </div>
    </form>
  );
}
