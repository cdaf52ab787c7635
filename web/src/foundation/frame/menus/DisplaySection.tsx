import { useTranslation } from "react-i18next";
import { useDensity, usePrivacyMode, useTheme, type Density } from "../displayModes";

type Segment = { key: string; label: string; active: boolean; onPress: () => void };

function SegmentRow({ label, segments }: { label: string; segments: Segment[] }) {
  return (
    <div className="app-display-row">
      <span className="app-display-label">{label}</span>
      <div className="btn-group" role="group" aria-label={label}>
        {segments.map((segment) => (
          <button
            type="button"
            key={segment.key}
            className={["app-density-btn", segment.active && "is-active"].filter(Boolean).join(" ")}
            aria-pressed={segment.active}
            onClick={() => !segment.active && segment.onPress()}
          >
            {segment.label}
          </button>
        ))}
      </div>
    </div>
  );
}

/** Privacy mode, theme and field size as segmented buttons. */
export function DisplaySection() {
  const { t } = useTranslation();
  const { privacy, toggle: togglePrivacy } = usePrivacyMode();
  const { theme, toggle: toggleTheme } = useTheme();
  const { density, setDensity } = useDensity();
  const densityLabels: Record<Density, string> = {
    compact: t("density.compact", { defaultValue: "Compact" }),
    normal: t("density.normal", { defaultValue: "Normal" }),
    large: t("density.large", { defaultValue: "Large" }),
  };
  return (
    <div className="app-display-section">
      <SegmentRow
        label={t("nav.privacy_mode", { defaultValue: "Privacy mode" })}
        segments={[
          {
            key: "off",
            label: t("display.off", { defaultValue: "Off" }),
            active: privacy === "off",
            onPress: togglePrivacy,
          },
          {
            key: "on",
            label: t("display.on", { defaultValue: "On" }),
            active: privacy === "on",
            onPress: togglePrivacy,
          },
        ]}
      />
      <SegmentRow
        label={t("display.theme", { defaultValue: "Theme" })}
        segments={[
          {
            key: "light",
            label: t("display.light", { defaultValue: "Light" }),
            active: theme === "light",
            onPress: toggleTheme,
          },
          {
            key: "dark",
            label: t("display.dark", { defaultValue: "Dark" }),
            active: theme === "dark",
            onPress: toggleTheme,
          },
        ]}
      />
      <SegmentRow
        label={t("density.label", { defaultValue: "Field size" })}
        segments={(["compact", "normal", "large"] as const).map((value) => ({
          key: value,
          label: densityLabels[value],
          active: density === value,
          onPress: () => setDensity(value),
        }))}
      />
    </div>
  );
}
