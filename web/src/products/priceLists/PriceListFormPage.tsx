import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { Alert } from "../../foundation/ui/Badge";
import { FormField } from "../../foundation/ui/FormField";
import { AmountInput, Input, Textarea } from "../../foundation/ui/Input";
import { Switch } from "../../foundation/ui/Switch";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { priceListFormOptionsQuery, priceListQuery, useSavePriceList } from "../api/priceLists";
import {
  emptyPriceListForm,
  priceListFormToBody,
  priceListToForm,
  type PriceListForm,
} from "./priceListForm";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type PriceListFormPageProps = { listId?: string };

/** Create or edit a price list's own fields. */
export function PriceListFormPage({ listId }: PriceListFormPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const editing = listId !== undefined;
  const stored = useQuery({ ...priceListQuery(listId ?? ""), enabled: editing });
  const currencies = useQuery(priceListFormOptionsQuery()).data ?? [];
  const save = useSavePriceList(listId);
  const [draft, setDraft] = useState<PriceListForm | null>(null);
  const loaded = editing ? (stored.data ? priceListToForm(stored.data) : null) : emptyPriceListForm;
  const form = draft ?? loaded;

  if (editing && stored.isError)
    return (
      <div className="container-fluid py-3">
        <Alert tone="error">{stored.error.message}</Alert>
      </div>
    );
  if (form === null)
    return <p className="container-fluid py-3 text-muted">{t("label.loading", "Loading…")}</p>;

  const change = (patch: Partial<PriceListForm>) => setDraft({ ...form, ...patch });
  const flag = (
    key: "isActive" | "isDefault" | "showAlways" | "isExecuteTriggerIgnorePrice",
    label: string,
    tip?: string,
  ) => (
    <Switch
      label={label}
      tip={tip}
      checked={form[key]}
      onChange={(event) => change({ [key]: event.target.checked })}
    />
  );
  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/product/price-lists" }}
        recordName={editing ? (stored.data?.name ?? "") : t("label.new_price_list", "New price list")}
      />
      {save.isError ? <Alert tone="error">{save.error.message}</Alert> : null}
      <form
        className="card"
        style={{ maxWidth: "48rem" }}
        onSubmit={(event) => {
          event.preventDefault();
          // A field that refuses its text (a discount out of range) keeps the form from saving.
          if (!event.currentTarget.reportValidity()) return;
          save.mutate(priceListFormToBody(form), {
            onSuccess: () => {
              setDraft(null);
              if (editing)
                flash.success("product_pricelist_success_update", "Price list successfully updated.");
              else flash.success("price_list_success_create", "Price list successfully created.");
              void navigate({ to: "/product/price-lists" });
            },
          });
        }}
      >
        <div className="card-body">
          <FormField label={t("label.name", "Name")} required>
            <Input value={form.name} onChange={(event) => change({ name: event.target.value })} />
          </FormField>
          <FormField
            label={t("label.description", "Description")}
            tip={editing ? undefined : "tooltip.price_list_create"}
          >
            <Textarea
              rows={2}
              value={form.description}
              onChange={(event) => change({ description: event.target.value })}
            />
          </FormField>
          <div className="row g-2">
            <div className="col-md">
              <FormField label={t("label.currency", "Currency")}>
                <NativeSelect
                  value={form.currency}
                  options={currencies}
                  placeholder={t("label.none_option", "— None —")}
                  onChange={(currency) => change({ currency })}
                />
              </FormField>
            </div>
            <div className="col-md">
              <FormField label={t("label.order", "Order")}>
                <NumberInput
                  min={0}
                  value={form.priceListOrder}
                  onChange={(event) => change({ priceListOrder: event.target.value })}
                />
              </FormField>
            </div>
          </div>
          <div className="row g-2 align-items-end">
            <div className="col-md">
              <FormField label={t("label.discount", "Discount")}>
                <AmountInput
                  min={0}
                  max={form.discountType ? undefined : 100}
                  value={form.discount}
                  onChange={(event) => change({ discount: event.target.value })}
                />
              </FormField>
            </div>
            <div className="col-md mb-3">
              <Switch
                inline
                label={
                  form.discountType
                    ? t("label.fixed_amount", "Fixed amount")
                    : t("label.percentage_sign", "Percentage (%)")
                }
                checked={form.discountType}
                onChange={(event) => change({ discountType: event.target.checked })}
              />
            </div>
          </div>
          <div className="row g-2">
            <div className="col-md">
              <FormField label={t("label.date_start", "Date start")}>
                <Input
                  type="date"
                  value={form.dateStart}
                  onChange={(event) => change({ dateStart: event.target.value })}
                />
              </FormField>
            </div>
            <div className="col-md">
              <FormField label={t("label.end_date", "End date")}>
                <Input
                  type="date"
                  value={form.dateEnd}
                  onChange={(event) => change({ dateEnd: event.target.value })}
                />
              </FormField>
            </div>
          </div>
          {flag("isActive", t("label.active", "Active"))}
          {flag("isDefault", t("label.default_price_list", "Default price list"))}
          {flag(
            "showAlways",
            t("label.always_shown_title", "Always shown"),
            editing ? undefined : "tooltip.pricelist_show_always",
          )}
          {flag(
            "isExecuteTriggerIgnorePrice",
            t("label.ignore_price_on_trigger", "Ignore price on trigger execution"),
          )}
        </div>
        <div className="card-footer">
          <button
            type="submit"
            className="btn btn-primary"
            disabled={save.isPending || form.name.trim() === ""}
          >
            {save.isPending
              ? t("label.saving", "Saving…")
              : editing
                ? t("label.save_changes", "Save changes")
                : t("label.create", "Create")}
          </button>
        </div>
      </form>
    </div>
  );
}
