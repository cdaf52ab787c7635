import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { Button } from "../../foundation/ui/Button";
import { Select } from "../../foundation/ui/Select";
import { Switch } from "../../foundation/ui/Switch";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { kindLabel } from "../model/registerKinds";
import { SettingSwitch } from "./SettingSwitch";
import { idText, isOn, type SectionProps } from "./settingsFields";

export type SellingSectionProps = SectionProps & {
  kindHelp: string;
  kindNote: string | null;
  onKind: (kind: string) => void;
  showAll: { checked: boolean; disabled: boolean; onChange: (on: boolean) => void };
};

/** What the register is, its prices, its stock and the products it sells. */
export function SellingSection({
  form,
  set,
  options,
  kindHelp,
  kindNote,
  onKind,
  showAll,
}: SellingSectionProps) {
  const { t } = useTranslation();
  const categoryIds = Array.isArray(form.categoryIds) ? form.categoryIds.map(String) : [];
  const categoryLabel = (id: string) => options.categories.find((option) => option.value === id)?.label ?? id;
  const move = (index: number, by: number) => {
    const next = [...categoryIds];
    const [moved] = next.splice(index, 1);
    if (moved === undefined) return;
    next.splice(index + by, 0, moved);
    set("categoryIds", next);
  };

  return (
    <>
      <FormSection title={t("pos.settings.this_register", "This register")}>
        <FormField label={t("pos.registers.what_it_sells", "What it sells")} help={kindHelp}>
          <NativeSelect
            value={form.kind}
            onChange={onKind}
            placeholder={t("pos.registers.choose", "Choose…")}
            options={options.kinds.map((kind) => ({ value: kind.value, label: kindLabel(kind.value) }))}
          />
        </FormField>
        {kindNote !== null && (
          <div className="alert alert-info py-2" role="status">
            {kindNote}
          </div>
        )}
        <Switch
          label={t("pos.settings.show_all", "Show every setting, whatever it sells")}
          checked={showAll.checked}
          disabled={showAll.disabled}
          onChange={(event) => showAll.onChange(event.target.checked)}
        />
      </FormSection>

      <FormSection title={t("pos.settings.prices", "Prices")}>
        <FormField
          label={t("pos.settings.price_list", "Price list")}
          help={t(
            "pos.settings.price_list_help",
            "The POS sells at this list's prices — the same prices an invoice on this list gets. Without one it sells at each product's sale price.",
          )}
        >
          <NativeSelect
            value={idText(form.priceListId)}
            onChange={(value) => set("priceListId", value === "" ? null : value)}
            placeholder={t("pos.settings.sale_price", "Sale price")}
            options={options.priceLists.map((list) => ({
              value: list.value,
              label: list.currency ? `${list.label} (${list.currency})` : list.label,
            }))}
          />
        </FormField>
      </FormSection>

      <FormSection title={t("pos.settings.stock", "Stock")}>
        {options.inventoryEnabled ? (
          <FormField
            label={t("pos.settings.warehouse", "Sell from warehouse")}
            help={t(
              "pos.settings.warehouse_help",
              "Sales on this register take stock from here. A change applies from the next shift opened; a shift already open keeps its warehouse.",
            )}
          >
            <NativeSelect
              value={idText(form.warehouseId)}
              onChange={(value) => set("warehouseId", value === "" ? null : value)}
              placeholder={t("pos.settings.default_warehouse", "The default warehouse")}
              options={options.warehouses}
            />
          </FormField>
        ) : (
          <p className="text-muted">
            {t(
              "pos.settings.one_stock_location",
              "Stock comes from your one stock location. Switch on Inventory under Extensions to choose a warehouse per register.",
            )}
          </p>
        )}
      </FormSection>

      <FormSection title={t("pos.settings.products", "Products")}>
        {options.catalogs.length > 0 ? (
          <FormField
            label={t("pos.settings.catalog", "Products sold at this register")}
            help={t(
              "pos.settings.catalog_help",
              "Choose a product catalog to sell only its products here. Catalogs are managed under Products → Catalogs.",
            )}
          >
            <NativeSelect
              value={idText(form.catalogId)}
              onChange={(value) => set("catalogId", value === "" ? null : value)}
              placeholder={t("pos.settings.every_product", "Every active product")}
              options={options.catalogs}
            />
          </FormField>
        ) : (
          <p className="text-muted">
            {t(
              "pos.settings.no_catalogs",
              "You have no catalogs yet, so the POS sells every active product.",
            )}{" "}
            <Link to="/product/catalogs/create">{t("pos.settings.create_catalog", "Create a catalog")}</Link>
          </p>
        )}
        <FormField
          label={t("pos.settings.category_tabs", "Category tabs")}
          help={t(
            "pos.settings.category_tabs_help",
            "Shown across the top of the POS, in this order, to find products by tapping. Searching and scanning always look through everything.",
          )}
        >
          <Select
            isMulti
            value={categoryIds.map((id) => ({ value: id, label: categoryLabel(id) }))}
            onChange={(chosen) =>
              set(
                "categoryIds",
                chosen.map((option) => option.value),
              )
            }
            options={options.categories}
            placeholder={t("pos.settings.no_tabs", "No tabs — one list of everything")}
          />
        </FormField>
        {categoryIds.length > 1 && (
          <ol className="list-group list-group-numbered mb-3">
            {categoryIds.map((id, index) => (
              <li key={id} className="list-group-item d-flex align-items-center gap-2">
                <span className="me-auto">{categoryLabel(id)}</span>
                <Button
                  size="sm"
                  variant="ghost"
                  disabled={index === 0}
                  aria-label={`${t("pos.settings.move_up", "Move up")}: ${categoryLabel(id)}`}
                  onClick={() => move(index, -1)}
                >
                  {t("pos.settings.move_up", "Move up")}
                </Button>
                <Button
                  size="sm"
                  variant="ghost"
                  disabled={index === categoryIds.length - 1}
                  aria-label={`${t("pos.settings.move_down", "Move down")}: ${categoryLabel(id)}`}
                  onClick={() => move(index, 1)}
                >
                  {t("pos.settings.move_down", "Move down")}
                </Button>
              </li>
            ))}
          </ol>
        )}
        <SettingSwitch
          label={t("pos.setting.showProductImages", "Show product pictures on the POS")}
          help={t(
            "pos.settings.pictures_help",
            "Tapping a picture is quicker for goods without a barcode. The POS fetches each picture once and keeps it, so they show offline too.",
          )}
          checked={isOn(form, "showProductImages")}
          onChange={(on) => set("showProductImages", on)}
        />
      </FormSection>
    </>
  );
}
