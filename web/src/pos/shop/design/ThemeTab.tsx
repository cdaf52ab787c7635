import { useTranslation } from "react-i18next";
import { Badge } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { useConfirm } from "../../../foundation/ui/ConfirmProvider";
import { emptyDesign } from "../model/storeForm";
import {
  defaultThemeKey,
  effectivePalette,
  hasOwnDesign,
  themeFontsLabel,
  type StoreTheme,
} from "../model/theme";
import type { StoreTabProps } from "../form/formProps";
import { StorePreview } from "./StorePreview";
import { useThemeFonts } from "./useThemeFonts";

type ThemeTabProps = StoreTabProps & { storeName: string; onCustomize: () => void };

/** The gallery of the themes the service offers. */
export function ThemeTab({ values, update, options, storeName, onCustomize }: ThemeTabProps) {
  const { t } = useTranslation();
  const confirm = useConfirm();
  useThemeFonts(options.themeFontsUrl);
  const current = values.design.theme || defaultThemeKey;
  const ownDesign = hasOwnDesign(values.design);

  const choose = async (theme: StoreTheme) => {
    if (theme.key === current && !ownDesign) return;
    if (ownDesign) {
      const accepted = await confirm({
        title: t("label.use_theme_question", "Use {{name}}?", { name: theme.name }),
        body: t(
          "confirm.use_theme",
          "Your own colors and font are replaced by the theme’s. You can adjust them again on the Design tab.",
        ),
        confirmLabel: t("label.use_this_theme", "Use this theme"),
        tone: "warning",
      });
      if (!accepted) return;
    }
    update((values) => ({ ...values, design: emptyDesign(theme.key) }));
  };

  return (
    <div>
      <p className="mb-1">
        {t(
          "label.theme_intro",
          "Pick the look of your store. Each theme sets the colors, the fonts and the shape of buttons and cards; you can fine-tune its colors on the Design tab.",
        )}
      </p>
      <p className="small text-body-secondary">
        {t("label.store_changes_on_save", "The store changes when you save.")}
      </p>
      {ownDesign ? (
        <div className="alert alert-info small py-2">
          {t(
            "label.store_has_own_colors",
            "This store has its own colors on top of its theme — the Design tab shows which.",
          )}
        </div>
      ) : null}
      <div className="row g-3">
        {options.themeOptions.map((theme) => {
          const isCurrent = theme.key === current;
          return (
            <div key={theme.key} className="col-md-6 col-xl-4">
              <div className={isCurrent ? "card h-100 border-primary" : "card h-100"}>
                <button
                  type="button"
                  className="store-theme-card__pick"
                  aria-label={t("label.use_the_theme", "Use the {{name}} theme", { name: theme.name })}
                  onClick={() => void choose(theme)}
                >
                  <StorePreview
                    compact
                    palette={effectivePalette(emptyDesign(), theme)}
                    theme={theme}
                    storeName={storeName}
                    logoUrl={null}
                    footerText=""
                    fontOverride=""
                  />
                </button>
                <div className="card-body pt-1">
                  <div className="d-flex align-items-center gap-2 mb-1">
                    <h3 className="h6 mb-0">{theme.name}</h3>
                    {theme.mode === "dark" ? <Badge>{t("label.dark", "Dark")}</Badge> : null}
                    {isCurrent ? <Badge tone="primary">{t("label.current", "Current")}</Badge> : null}
                  </div>
                  {theme.bestFor !== "" ? <div className="small fw-medium">{theme.bestFor}</div> : null}
                  <p className="small text-body-secondary mb-1">{theme.description}</p>
                  <div className="small mb-2">{themeFontsLabel(theme)}</div>
                  {isCurrent ? (
                    <Button size="sm" variant="secondary" onClick={onCustomize}>
                      {t("label.customize_colors", "Customize colors")}
                    </Button>
                  ) : (
                    <Button size="sm" variant="primary" onClick={() => void choose(theme)}>
                      {t("label.use_this_theme", "Use this theme")}
                    </Button>
                  )}
                </div>
              </div>
            </div>
          );
        })}
      </div>
    </div>
  );
}
