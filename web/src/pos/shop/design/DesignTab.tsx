import { useTranslation } from "react-i18next";
import { Button } from "../../../foundation/ui/Button";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";
import { NativeSelect } from "../../../foundation/ui/NativeSelect";
import { uploadStoreImage, useResetDesign } from "../api/stores";
import { imagePath } from "../form/TextsTab";
import { SaveFirstNote } from "../form/SaveFirstNote";
import { StoreImageField } from "../form/StoreImageField";
import type { StoreTabProps } from "../form/formProps";
import type { ColorKey } from "../model/storeForm";
import { effectivePalette, mergeResetColors, pickerColor, resolveTheme } from "../model/theme";
import { StorePreview } from "./StorePreview";

type DesignTabProps = StoreTabProps & { storeName: string; onChangeTheme: () => void };

/** The logo, the font and the store's own colours over its theme, with a live preview. */
export function DesignTab({
  values,
  update,
  options,
  storeId,
  record,
  storeName,
  onChangeTheme,
}: DesignTabProps) {
  const { t } = useTranslation();
  const reset = useResetDesign(storeId ?? "");
  const theme = resolveTheme(options.themeOptions, values.design.theme);
  const palette = effectivePalette(values.design, theme);
  const themeName = theme?.name ?? "";
  const logoUrl =
    values.siteLogo === "" ? null : imagePath(values.siteLogo, record?.siteLogoUrl ?? null, record?.siteLogo);

  const colorLabels: Record<ColorKey, string> = {
    bodyBackgroundColor: t("label.body_background", "Body background"),
    footerBackgroundColor: t("label.footer_background", "Footer background"),
    footerTextColor: t("label.footer_text_color", "Footer text"),
    headerBackgroundColor: t("label.header_background", "Header background"),
    headerTextColor: t("label.header_text", "Header text"),
    navbarBackgroundColor: t("label.navbar_background", "Navbar background"),
    navbarTextColor: t("label.navbar_text", "Navbar text"),
    primaryThemeColor: t("label.primary_theme", "Primary theme"),
    secondaryThemeColor: t("label.secondary_theme", "Secondary theme"),
  };
  const groups: Array<{ key: string; title: string; colors: ColorKey[] }> = [
    { key: "brand", title: t("label.brand", "Brand"), colors: ["primaryThemeColor", "secondaryThemeColor"] },
    {
      key: "header",
      title: t("label.header", "Header"),
      colors: ["headerBackgroundColor", "headerTextColor"],
    },
    {
      key: "navbar",
      title: t("label.navigation_bar", "Navigation bar"),
      colors: ["navbarBackgroundColor", "navbarTextColor"],
    },
    { key: "page", title: t("label.page", "Page"), colors: ["bodyBackgroundColor"] },
    {
      key: "footer",
      title: t("label.footer", "Footer"),
      colors: ["footerBackgroundColor", "footerTextColor"],
    },
  ];
  const setDesign = (key: string, value: string) =>
    update((current) => ({ ...current, design: { ...current.design, [key]: value } }));
  const resetColors = (type: string) =>
    reset.mutate(type, {
      onSuccess: (design) =>
        update((current) => ({ ...current, design: mergeResetColors(current.design, design, type) })),
    });

  return (
    <div className="row g-4">
      <div className="col-lg-6">
        <section className="mb-4">
          <h2 className="h6">{t("label.logo_and_font", "Logo and font")}</h2>
          {storeId === null ? <SaveFirstNote /> : null}
          <StoreImageField
            label={t("label.logo", "Logo")}
            url={logoUrl}
            emptyText={t("label.no_logo", "No logo")}
            disabled={storeId === null}
            upload={async (file) => {
              if (storeId === null) return;
              const answer = await uploadStoreImage(storeId, "siteLogo", file);
              update((current) => ({ ...current, siteLogo: answer.name }));
            }}
          />
          <FormField
            label={t("label.font", "Font")}
            help={t("label.theme_uses_font", "The {{theme}} theme uses {{font}}.", {
              theme: themeName,
              font: theme?.fonts.body ?? "",
            })}
          >
            <NativeSelect
              value={values.design.fontFamily}
              onChange={(value) => setDesign("fontFamily", value)}
              options={Object.entries(options.fontOptions).map(([value, label]) => ({ value, label }))}
              placeholder={t("label.the_themes_font", "The theme’s font")}
            />
          </FormField>
        </section>
        <section>
          <h2 className="h6">{t("label.colors", "Colors")}</h2>
          <p className="small text-body-secondary">
            {t(
              "label.starting_from_theme",
              "Starting from the {{theme}} theme. A color you change is yours; the others follow the theme.",
              { theme: themeName },
            )}{" "}
            <Button size="sm" variant="ghost" onClick={onChangeTheme}>
              {t("label.change_theme", "Change theme")}
            </Button>
          </p>
          {groups.map((group) => (
            <fieldset key={group.key} className="mb-3">
              <legend className="fs-6 fw-medium">{group.title}</legend>
              {group.colors.map((key) => {
                const own = values.design[key];
                const follows = own.trim() === "";
                return (
                  <div key={key} className="d-flex align-items-center gap-2 mb-2">
                    <input
                      type="color"
                      className="form-control form-control-color flex-none"
                      aria-label={colorLabels[key]}
                      value={pickerColor(palette[key])}
                      onChange={(event) => setDesign(key, event.target.value)}
                    />
                    <label className="flex-grow-1 small" htmlFor={`store-color-${key}`}>
                      {colorLabels[key]}
                      {follows ? (
                        <span className="badge text-bg-light ms-2">{t("label.theme_tag", "theme")}</span>
                      ) : null}
                    </label>
                    <Input
                      id={`store-color-${key}`}
                      className="store-color-input"
                      size="sm"
                      value={own}
                      placeholder={theme?.palette[key] || "#rrggbb"}
                      onChange={(event) => setDesign(key, event.target.value)}
                    />
                    {!follows && storeId !== null ? (
                      <Button size="sm" variant="ghost" onClick={() => resetColors(key)}>
                        {t("label.reset", "Reset")}
                      </Button>
                    ) : null}
                  </div>
                );
              })}
            </fieldset>
          ))}
          {storeId !== null ? (
            <Button variant="secondary" onClick={() => resetColors("")}>
              {t("label.back_to_theme_colors", "Back to the theme’s colors")}
            </Button>
          ) : null}
        </section>
      </div>
      <div className="col-lg-6">
        <h2 className="h6">{t("label.preview", "Preview")}</h2>
        <StorePreview
          palette={palette}
          theme={theme}
          storeName={storeName}
          logoUrl={logoUrl}
          footerText={values.footerText}
          fontOverride={values.design.fontFamily}
        />
      </div>
    </div>
  );
}
