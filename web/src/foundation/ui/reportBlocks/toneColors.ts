const tones = [
  "primary",
  "secondary",
  "success",
  "danger",
  "warning",
  "info",
  "orange",
  "purple",
  "pink",
  "teal",
  "cyan",
] as const;

export type ColorTone = (typeof tones)[number];

/** Tone name to the toolkit theme's colour of that name. */
export const toneColors: Readonly<Record<ColorTone, string>> = Object.fromEntries(
  tones.map((tone) => [tone, `var(--bs-${tone})`]),
) as Record<ColorTone, string>;
